// The control accessors: each looks its control up in the window by name at every
// call and converts it to its class. A nil window fails at the dereference of its
// reference, before any look-up.
#include "window/PLC_Window.h"

namespace {
template <class C>
Ref<C> ControlNamed(const Window& window, const char* name) {
  return window._ControlByName(name).As<C>();
}
}  // namespace

Ref<Label> PLC_Window::CopyrightLabel() { return ControlNamed<Label>(*this, "CopyrightLabel"); }
Ref<Label> PLC_Window::LocalIPField() { return ControlNamed<Label>(*this, "LocalIPField"); }
Ref<Label> PLC_Window::LocalAddressLabel() { return ControlNamed<Label>(*this, "LocalAddressLabel"); }
Ref<Label> PLC_Window::PortField() { return ControlNamed<Label>(*this, "PortField"); }
Ref<Label> PLC_Window::PortLabel() { return ControlNamed<Label>(*this, "PortLabel"); }
Ref<TextArea> PLC_Window::TelegramBox() { return ControlNamed<TextArea>(*this, "TelegramBox"); }
Ref<PushButton> PLC_Window::ClearButton() { return ControlNamed<PushButton>(*this, "ClearButton"); }
Ref<CheckBox> PLC_Window::BeepBox() { return ControlNamed<CheckBox>(*this, "BeepBox"); }
Ref<cServerSocket> PLC_Window::mServerSocket() { return ControlNamed<cServerSocket>(*this, "mServerSocket"); }
Ref<TextArea> PLC_Window::DropFileArea() { return ControlNamed<TextArea>(*this, "DropFileArea"); }
Ref<PushButton> PLC_Window::SendButton() { return ControlNamed<PushButton>(*this, "SendButton"); }
Ref<CheckBox> PLC_Window::LifeBox() { return ControlNamed<CheckBox>(*this, "LifeBox"); }
