// The monitor's copy commands, the "Clear" button, and the focus going back to the
// drop area whenever the pointer leaves a button or a box, or a box is clicked.
#include "framework/Keyboard.h"
#include "framework/MenuItem.h"
#include "link/Telegram.h"
#include "window/PLC_Window.h"

namespace {
void Empty(const Ref<TextArea>& area) {
  area->Text("");
  area->SelStart(0);
  area->SelLength(0);
  area->Refresh(true);
}
}  // namespace

bool PLC_Window::TelegramBox_ConstructContextualMenu(Ref<TextArea>, Ref<MenuItem> base, int32_t, int32_t) {
  base->Append(New<MenuItem>("Copy"));
  return true;
}

bool PLC_Window::TelegramBox_ContextualMenuAction(Ref<TextArea> control, Ref<MenuItem> hitItem) {
  if (!Equals(hitItem->Text(), "Copy")) return false;
  control->Copy();
  return true;
}

// Never consumed: the monitor's own handling does not copy again.
bool PLC_Window::TelegramBox_KeyDown(Ref<TextArea> control, String key) {
  if (Keyboard::CommandKey() && (Equals(key, "C") || Equals(key, "c"))) control->Copy();
  return false;
}

// Empties the two areas only: clients, boxes and the socket counter stay as they are.
void PLC_Window::ClearButton_Action(Ref<PushButton>) {
  Empty(TelegramBox());
  Empty(DropFileArea());
  DropFileArea()->SetFocus();
}

void PLC_Window::ClearButton_MouseExit(Ref<PushButton>) { DropFileArea()->SetFocus(); }
void PLC_Window::BeepBox_MouseExit(Ref<CheckBox>) { DropFileArea()->SetFocus(); }
void PLC_Window::BeepBox_Action(Ref<CheckBox>) { DropFileArea()->SetFocus(); }
void PLC_Window::SendButton_MouseExit(Ref<PushButton>) { DropFileArea()->SetFocus(); }
void PLC_Window::LifeBox_MouseExit(Ref<CheckBox>) { DropFileArea()->SetFocus(); }
void PLC_Window::LifeBox_Action(Ref<CheckBox>) { DropFileArea()->SetFocus(); }
