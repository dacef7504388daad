// Sending a telegram to every connected client.
#include "window/PLC_Window.h"

void PLC_Window::SendTelegram(String) {}

void PLC_Window::SendButton_Action(Ref<PushButton>) {}
