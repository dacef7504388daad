// The main window class in the class system, and its single instance.
#include "window/PLC_Window.h"

#include "framework/ClassRegistry.h"

namespace {
[[maybe_unused]] const bool registered = RegisterClass(
    ClassBuilder<class PLC_Window>("PLC_Window.PLC_Window", "Window")
        .Method("Layout")
        .Method("CreateControls")
        .Hidden("_CreateControls0")
        .Method("CopyrightLabel", "Label")
        .Method("LocalIPField", "Label")
        .Method("LocalAddressLabel", "Label")
        .Method("PortField", "Label")
        .Method("PortLabel", "Label")
        .Method("TelegramBox", "TextArea")
        .Method("ClearButton", "PushButton")
        .Method("BeepBox", "CheckBox")
        .Method("mServerSocket", "cServerSocket")
        .Method("DropFileArea", "TextArea")
        .Method("SendButton", "PushButton")
        .Method("LifeBox", "CheckBox")
        .Method("TelegramBox_ConstructContextualMenu", "Boolean", {"TextArea", "MenuItem", "Int32", "Int32"})
        .Method("TelegramBox_ContextualMenuAction", "Boolean", {"TextArea", "MenuItem"})
        .Method("TelegramBox_KeyDown", "Boolean", {"TextArea", "String"})
        .Method("ClearButton_Action", "", {"PushButton"})
        .Method("ClearButton_MouseExit", "", {"PushButton"})
        .Method("BeepBox_MouseExit", "", {"CheckBox"})
        .Method("BeepBox_Action", "", {"CheckBox"})
        .Method("mServerSocket_AddSocket", "TCPSocket", {"cServerSocket"})
        .Method("DropFileArea_Open", "", {"TextArea"})
        .Method("DropFileArea_DropObject", "", {"TextArea", "DragItem", "Int32"})
        .Method("DropFileArea_ConstructContextualMenu", "Boolean", {"TextArea", "MenuItem", "Int32", "Int32"})
        .Method("DropFileArea_ContextualMenuAction", "Boolean", {"TextArea", "MenuItem"})
        .Method("DropFileArea_KeyDown", "Boolean", {"TextArea", "String"})
        .Method("DropFileArea_TextChange", "", {"TextArea"})
        .Method("SendButton_Action", "", {"PushButton"})
        .Method("SendButton_MouseExit", "", {"PushButton"})
        .Method("LifeBox_MouseExit", "", {"CheckBox"})
        .Method("LifeBox_Action", "", {"CheckBox"})
        .Method("Event_Open")
        .Method("Event_Close")
        .Method("Event_Resized")
        .Method("Event_Resizing")
        .Method("OpenTelegramFile", "", {"FolderItem"})
        .Method("SendTelegram", "", {"String"})
        .Property("curSocket", "Int32", Scope::Protected));
}  // namespace

PLC_Window::~PLC_Window() = default;

Ref<class PLC_Window> PLC_Window() {
  Ref<Window> window = _GetImplicitWindow("PLC_Window.PLC_Window");
  if (!window) {
    Ref<class PLC_Window> made = New<class PLC_Window>();
    made->Constructor();
    window = made;
  }
  return window.As<class PLC_Window>();
}
