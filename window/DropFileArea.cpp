// The telegram file drop area: takes file and text drops, keeps its text on one line,
// copies and pastes, and sends its text on Return.
#include "framework/Keyboard.h"
#include "framework/MenuItem.h"
#include "link/Telegram.h"
#include "window/PLC_Window.h"

void PLC_Window::DropFileArea_Open(Ref<TextArea> control) {
  control->AcceptFileDrop("special/any");
  control->AcceptTextDrop();
}

// Only the item that the drop presents first; a text drop carries no file.
void PLC_Window::DropFileArea_DropObject(Ref<TextArea>, Ref<DragItem> obj, int32_t) {
  OpenTelegramFile(obj->FolderItem());
}

bool PLC_Window::DropFileArea_ConstructContextualMenu(Ref<TextArea>, Ref<MenuItem> base, int32_t, int32_t) {
  auto copy = New<MenuItem>("Copy");
  auto paste = New<MenuItem>("Paste");
  base->Append(copy);
  base->Append(paste);
  return true;
}

bool PLC_Window::DropFileArea_ContextualMenuAction(Ref<TextArea> control, Ref<MenuItem> hitItem) {
  if (Equals(hitItem->Text(), "Copy")) {
    control->Copy();
    return true;
  }
  if (Equals(hitItem->Text(), "Paste")) {
    control->Paste();
    return true;
  }
  return false;
}

// Copy and paste keys are done here and still left to the area (which does not repeat
// them); a line-end key sends, with any modifier, and is never typed.
bool PLC_Window::DropFileArea_KeyDown(Ref<TextArea> control, String key) {
  if (Keyboard::CommandKey()) {
    if (Equals(key, "C") || Equals(key, "c")) control->Copy();
    if (Equals(key, "V") || Equals(key, "v")) control->Paste();
  }
  if (Equals(key, Chr(10)) || Equals(key, Chr(13))) {
    SendTelegram(ReplaceAll(control->Text(), EndOfLine, ""));
    return true;
  }
  return false;
}

// Setting the text raises this again; that run finds no line end.
void PLC_Window::DropFileArea_TextChange(Ref<TextArea> control) {
  if (!Contains(control->Text(), EndOfLine)) return;
  control->Text(ReplaceAll(control->Text(), EndOfLine, ""));
  control->SelStart(static_cast<int>(Len(control->Text())));
  control->SelLength(0);
  control->Refresh(true);
}
