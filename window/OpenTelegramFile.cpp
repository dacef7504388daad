// The telegram text file check.
#include "window/PLC_Window.h"

void PLC_Window::OpenTelegramFile(Ref<FolderItem>) {}
