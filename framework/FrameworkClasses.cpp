// The framework's own classes in the class system, with the properties that design
// property lists set.
#include <vector>

#include "framework/CheckBox.h"
#include "framework/ClassRegistry.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/ServerSocket.h"
#include "framework/TextArea.h"
#include "framework/Window.h"

namespace {

// Each entry pairs a property name with the Window accessor of that name, and the builder method
// chosen gives its kind: whole number, Boolean, text or colour, the four kinds a DesignValue can
// hold. The name is a separate string, so renaming an accessor leaves the name that design lists
// use unchanged.
ClassInfo WindowClass() {
  return ClassBuilder<Window>("Window", "Object")
      .Int32("Placement", &Window::Placement)
      .Int32("Width", &Window::Width)
      .Int32("Height", &Window::Height)
      .Int32("MinWidth", &Window::MinWidth)
      .Int32("MinHeight", &Window::MinHeight)
      .Int32("MaxWidth", &Window::MaxWidth)
      .Int32("MaxHeight", &Window::MaxHeight)
      .Int32("Frame", &Window::Frame)
      .Boolean("Composite", &Window::Composite)
      .Boolean("HasBackColor", &Window::HasBackColor)
      .Colour("BackColor", &Window::BackColor)
      .Text("Title", &Window::Title)
      .Boolean("Visible", &Window::Visible)
      .Boolean("FullScreen", &Window::FullScreen)
      .Boolean("MenuBarVisible", &Window::MenuBarVisible)
      .Boolean("CloseButton", &Window::CloseButton)
      .Boolean("Resizeable", &Window::Resizeable)
      .Boolean("LiveResize", &Window::LiveResize)
      .Boolean("MaximizeButton", &Window::MaximizeButton)
      .Boolean("MinimizeButton", &Window::MinimizeButton)
      .Int32("MacProcID", &Window::MacProcID);
}

// The four control classes below name this one as their base, so what they share, such as
// position, locking and font style, is listed once here. TextSize and TextUnit are given only a
// type name and a scope: these two entries pass no accessor, unlike the others in the chain.
ClassInfo RectControlClass() {
  return ClassBuilder<RectControl>("RectControl", "Object")
      .Text("Name", &RectControl::Name)
      .Int32("Index", &RectControl::Index)
      .Int32("Left", &RectControl::Left)
      .Int32("Top", &RectControl::Top)
      .Int32("Width", &RectControl::Width)
      .Int32("Height", &RectControl::Height)
      .Boolean("LockLeft", &RectControl::LockLeft)
      .Boolean("LockTop", &RectControl::LockTop)
      .Boolean("LockRight", &RectControl::LockRight)
      .Boolean("LockBottom", &RectControl::LockBottom)
      .Int32("TabPanelIndex", &RectControl::TabPanelIndex)
      .Int32("TabIndex", &RectControl::TabIndex)
      .Boolean("TabStop", &RectControl::TabStop)
      .Boolean("Enabled", &RectControl::Enabled)
      .Boolean("Visible", &RectControl::Visible)
      .Text("HelpTag", &RectControl::HelpTag)
      .Boolean("AutoDeactivate", &RectControl::AutoDeactivate)
      .Text("InitialParent", &RectControl::InitialParent)
      .Text("DataSource", &RectControl::DataSource)
      .Text("DataField", &RectControl::DataField)
      .Text("TextFont", &RectControl::TextFont)
      .Property("TextSize", "Single", Scope::Public)
      .Property("TextUnit", "FontUnits", Scope::Public)
      .Boolean("Bold", &RectControl::Bold)
      .Boolean("Italic", &RectControl::Italic)
      .Boolean("Underline", &RectControl::Underline);
}

// Lists only what a label has beyond RectControl; Left, Width and the like belong to the base. The
// base is named by a string, so the compiler does not check it against the name given in
// RectControlClass.
ClassInfo LabelClass() {
  return ClassBuilder<Label>("Label", "RectControl")
      .Text("Text", &Label::Text)
      .Int32("TextAlign", &Label::TextAlign)
      .Colour("TextColor", &Label::TextColor)
      .Boolean("Multiline", &Label::Multiline)
      .Boolean("Selectable", &Label::Selectable)
      .Boolean("Transparent", &Label::Transparent);
}

// Multiline and TextColor are also listed for the label, each bound to its own class's accessor,
// because RectControlClass has neither. A property that every control has belongs there instead of
// being repeated here.
ClassInfo TextAreaClass() {
  return ClassBuilder<TextArea>("TextArea", "RectControl")
      .Boolean("Border", &TextArea::Border)
      .Boolean("Multiline", &TextArea::Multiline)
      .Boolean("ScrollbarHorizontal", &TextArea::ScrollbarHorizontal)
      .Boolean("ScrollbarVertical", &TextArea::ScrollbarVertical)
      .Boolean("Styled", &TextArea::Styled)
      .Boolean("UseFocusRing", &TextArea::UseFocusRing)
      .Colour("TextColor", &TextArea::TextColor)
      .Colour("BackColor", &TextArea::BackColor)
      .Text("Format", &TextArea::Format)
      .Boolean("HideSelection", &TextArea::HideSelection)
      .Text("Text", &TextArea::Text)
      .Text("Mask", &TextArea::Mask)
      .Boolean("ReadOnly", &TextArea::ReadOnly)
      .Int32("LimitText", &TextArea::LimitText)
      .Boolean("AcceptTabs", &TextArea::AcceptTabs)
      .Int32("Alignment", &TextArea::Alignment)
      .Boolean("AutomaticallyCheckSpelling", &TextArea::AutomaticallyCheckSpelling);
}

// Default and Cancel are two independent Booleans, so a design list can set either, both or
// neither.
ClassInfo PushButtonClass() {
  return ClassBuilder<PushButton>("PushButton", "RectControl")
      .Text("Caption", &PushButton::Caption)
      .Boolean("Default", &PushButton::Default)
      .Boolean("Cancel", &PushButton::Cancel)
      .Int32("ButtonStyle", &PushButton::ButtonStyle);
}

// State is a whole number and Value a Boolean, each with its own accessor, so a design list can
// name either one.
ClassInfo CheckBoxClass() {
  return ClassBuilder<CheckBox>("CheckBox", "RectControl")
      .Text("Caption", &CheckBox::Caption)
      .Int32("State", &CheckBox::State)
      .Boolean("Value", &CheckBox::Value);
}

// The base is Object, not RectControl, so position, size and tab order are not among the
// properties listed for a server socket.
ClassInfo ServerSocketClass() {
  return ClassBuilder<ServerSocket>("ServerSocket", "Object")
      .Int32("Port", &ServerSocket::Port)
      .Int32("MinimumSocketsAvailable", &ServerSocket::MinimumSocketsAvailable)
      .Int32("MaximumSocketsConnected", &ServerSocket::MaximumSocketsConnected);
}

}  // namespace

// Builds the descriptions anew on each call and returns them by value, with RectControl ahead of
// the classes that name it as base. A class function added above must be listed here too: those
// functions are local to this file, and this list is the only way their results leave it.
std::vector<ClassInfo> FrameworkClasses() {
  return {WindowClass(),     RectControlClass(), LabelClass(),       TextAreaClass(),
          PushButtonClass(), CheckBoxClass(),    ServerSocketClass()};
}
