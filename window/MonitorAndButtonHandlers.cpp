// The monitor's copy commands, the "Clear" button, and the focus handlers.
#include "window/PLC_Window.h"

bool PLC_Window::TelegramBox_ConstructContextualMenu(Ref<TextArea>, Ref<MenuItem>, int32_t, int32_t) {
  return false;
}

bool PLC_Window::TelegramBox_ContextualMenuAction(Ref<TextArea>, Ref<MenuItem>) { return false; }

bool PLC_Window::TelegramBox_KeyDown(Ref<TextArea>, String) { return false; }

void PLC_Window::ClearButton_Action(Ref<PushButton>) {}

void PLC_Window::ClearButton_MouseExit(Ref<PushButton>) {}

void PLC_Window::BeepBox_MouseExit(Ref<CheckBox>) {}

void PLC_Window::BeepBox_Action(Ref<CheckBox>) {}

void PLC_Window::SendButton_MouseExit(Ref<PushButton>) {}

void PLC_Window::LifeBox_MouseExit(Ref<CheckBox>) {}

void PLC_Window::LifeBox_Action(Ref<CheckBox>) {}
