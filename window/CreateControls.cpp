// Building the window: its design values, its twelve controls in creation order, and
// each control's event bindings, made before the next control is created.
#include "framework/DesignList.h"
#include "window/PLC_Window.h"
#include "window/PLC_WindowDesign.h"
#include "window/mServerSocket.h"

namespace {

constexpr Color Grey = RGB(0x90, 0x90, 0x90);
constexpr Color Blue = RGB(0x00, 0x00, 0xFF);
constexpr Color Black = RGB(0x00, 0x00, 0x00);

// Creates and constructs a visual control, registers it under its name, then sets its
// font size and unit and applies its design list, fetching it anew for each step.
template <class C>
void CreateVisual(Window& window, const String& name, float textSize, const String& design) {
  Ref<C> control = Window::__New<C>();
  control->Constructor();
  window._AddControl(name, control);
  control.Reset();
  window._ControlByName(name).As<C>()->TextSize(textSize);
  window._ControlByName(name).As<C>()->TextUnit(0);
  _SetProperties(window._ControlByName(name).As<C>(), design);
}

}  // namespace

void PLC_Window::Layout() { _SetProperties(RefTo(this), WindowDesign()); }

void PLC_Window::CreateControls() { _CreateControls0(); }

void PLC_Window::_CreateControls0() {
  Ref<class PLC_Window> self = RefTo(this);

  CreateVisual<Label>(*this, "CopyrightLabel", 12.0f,
                      DesignOf(LabelDesign{.name = "CopyrightLabel", .left = 0, .top = 341, .width = 600,
                                           .height = 20, .tabIndex = 0, .text = MakersNotice, .textAlign = 1,
                                           .textColor = Grey, .transparent = true}));
  CreateVisual<Label>(*this, "LocalIPField", 14.0f,
                      DesignOf(LabelDesign{.name = "LocalIPField", .left = 384, .top = 5, .width = 115,
                                           .height = 21, .tabIndex = 1, .text = "", .textAlign = 0,
                                           .textColor = Blue, .transparent = false}));
  CreateVisual<Label>(*this, "LocalAddressLabel", 12.0f,
                      DesignOf(LabelDesign{.name = "LocalAddressLabel", .left = 295, .top = 5, .width = 87,
                                           .height = 21, .tabIndex = 2, .text = "Local Address", .textAlign = 2,
                                           .textColor = Black, .transparent = true}));
  CreateVisual<Label>(*this, "PortField", 14.0f,
                      DesignOf(LabelDesign{.name = "PortField", .left = 533, .top = 5, .width = 55, .height = 21,
                                           .tabIndex = 3, .text = "", .textAlign = 0, .textColor = Blue,
                                           .transparent = false}));
  CreateVisual<Label>(*this, "PortLabel", 12.0f,
                      DesignOf(LabelDesign{.name = "PortLabel", .left = 502, .top = 5, .width = 26, .height = 21,
                                           .tabIndex = 4, .text = "Port", .textAlign = 2, .textColor = Black,
                                           .transparent = true}));

  CreateVisual<TextArea>(*this, "TelegramBox", 12.0f,
                         DesignOf(TextAreaDesign{.name = "TelegramBox", .top = 31, .height = 237, .tabIndex = 10,
                                                 .scrollbarHorizontal = true, .scrollbarVertical = true,
                                                 .helpTag = "Telegram traffic monitor", .readOnly = true,
                                                 .limitText = 0}));
  TelegramBox()->ConstructContextualMenu.Bind(self, &PLC_Window::TelegramBox_ConstructContextualMenu);
  TelegramBox()->ContextualMenuAction.Bind(self, &PLC_Window::TelegramBox_ContextualMenuAction);
  TelegramBox()->KeyDown.Bind(self, &PLC_Window::TelegramBox_KeyDown);

  CreateVisual<PushButton>(*this, "ClearButton", 12.0f,
                           DesignOf(PushButtonDesign{.name = "ClearButton", .left = 12, .tabIndex = 11,
                                                     .caption = "Clear"}));
  ClearButton()->Action.Bind(self, &PLC_Window::ClearButton_Action);
  ClearButton()->MouseExit.Bind(self, &PLC_Window::ClearButton_MouseExit);

  CreateVisual<CheckBox>(*this, "BeepBox", 12.0f,
                         DesignOf(CheckBoxDesign{.name = "BeepBox", .left = 238, .width = 50, .tabIndex = 12,
                                                 .caption = "Beep"}));
  BeepBox()->MouseExit.Bind(self, &PLC_Window::BeepBox_MouseExit);
  BeepBox()->Action.Bind(self, &PLC_Window::BeepBox_Action);

  Ref<class mServerSocket> listener = __New<class mServerSocket>();
  listener->Constructor();
  _AddControl("mServerSocket", listener);
  listener.Reset();
  _SetProperties(mServerSocket(), ListenerDesign());
  mServerSocket()->AddSocket.Bind(self, &PLC_Window::mServerSocket_AddSocket);

  CreateVisual<TextArea>(*this, "DropFileArea", 12.0f,
                         DesignOf(TextAreaDesign{.name = "DropFileArea", .top = 272, .height = 68, .tabIndex = 13,
                                                 .scrollbarHorizontal = false, .scrollbarVertical = false,
                                                 .helpTag = "Telegram file drop area", .readOnly = false,
                                                 .limitText = 255}));
  DropFileArea()->Open.Bind(self, &PLC_Window::DropFileArea_Open);
  DropFileArea()->DropObject.Bind(self, &PLC_Window::DropFileArea_DropObject);
  DropFileArea()->ConstructContextualMenu.Bind(self, &PLC_Window::DropFileArea_ConstructContextualMenu);
  DropFileArea()->ContextualMenuAction.Bind(self, &PLC_Window::DropFileArea_ContextualMenuAction);
  DropFileArea()->KeyDown.Bind(self, &PLC_Window::DropFileArea_KeyDown);
  DropFileArea()->TextChange.Bind(self, &PLC_Window::DropFileArea_TextChange);

  CreateVisual<PushButton>(*this, "SendButton", 12.0f,
                           DesignOf(PushButtonDesign{.name = "SendButton", .left = 97, .tabIndex = 14,
                                                     .caption = "Send"}));
  SendButton()->Action.Bind(self, &PLC_Window::SendButton_Action);
  SendButton()->MouseExit.Bind(self, &PLC_Window::SendButton_MouseExit);

  CreateVisual<CheckBox>(*this, "LifeBox", 12.0f,
                         DesignOf(CheckBoxDesign{.name = "LifeBox", .left = 189, .width = 43, .tabIndex = 15,
                                                 .caption = "Life"}));
  LifeBox()->MouseExit.Bind(self, &PLC_Window::LifeBox_MouseExit);
  LifeBox()->Action.Bind(self, &PLC_Window::LifeBox_Action);
}
