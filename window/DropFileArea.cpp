// The telegram file drop area's handlers.
#include "window/PLC_Window.h"

void PLC_Window::DropFileArea_Open(Ref<TextArea>) {}

void PLC_Window::DropFileArea_DropObject(Ref<TextArea>, Ref<DragItem>, int32_t) {}

bool PLC_Window::DropFileArea_ConstructContextualMenu(Ref<TextArea>, Ref<MenuItem>, int32_t, int32_t) {
  return false;
}

bool PLC_Window::DropFileArea_ContextualMenuAction(Ref<TextArea>, Ref<MenuItem>) { return false; }

bool PLC_Window::DropFileArea_KeyDown(Ref<TextArea>, String) { return false; }

void PLC_Window::DropFileArea_TextChange(Ref<TextArea>) {}
