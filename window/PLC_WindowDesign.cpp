#include "window/PLC_WindowDesign.h"

#include "framework/DesignList.h"

namespace {
// No control belongs to an indexed set of controls.
constexpr int32_t NoIndex = INT32_MIN;
constexpr Color Black = RGB(0x00, 0x00, 0x00);
constexpr Color White = RGB(0xFF, 0xFF, 0xFF);
}  // namespace

String WindowDesign() {
  return DesignList({
      {"Placement", 0},
      {"Width", 600},
      {"Height", 360},
      {"MinWidth", 600},
      {"MinHeight", 360},
      {"MaxWidth", 32000},
      {"MaxHeight", 32000},
      {"Frame", 0},
      {"Composite", false},
      {"HasBackColor", false},
      {"BackColor", White},
      {"Title", "Tarvenmoor"},
      {"Visible", true},
      {"FullScreen", false},
      {"MenuBarVisible", true},
      {"CloseButton", true},
      {"Resizeable", true},
      {"LiveResize", true},
      {"MaximizeButton", true},
      {"MinimizeButton", true},
      {"MacProcID", 0},
  });
}

String DesignOf(const LabelDesign& label) {
  return DesignList({
      {"Name", label.name},
      {"Index", NoIndex},
      {"Left", label.left},
      {"Top", label.top},
      {"Width", label.width},
      {"Height", label.height},
      {"LockLeft", true},
      {"LockTop", true},
      {"LockRight", false},
      {"LockBottom", false},
      {"TabPanelIndex", 0},
      {"TabIndex", label.tabIndex},
      {"Text", label.text},
      {"TextAlign", label.textAlign},
      {"TextColor", label.textColor},
      {"Multiline", false},
      {"Enabled", true},
      {"Visible", true},
      {"Selectable", false},
      {"Transparent", label.transparent},
      {"HelpTag", ""},
      {"AutoDeactivate", true},
      {"TextFont", "Arial"},
      {"Bold", false},
      {"Italic", false},
      {"Underline", false},
      {"DataSource", ""},
      {"DataField", ""},
      {"InitialParent", ""},
  });
}

String DesignOf(const TextAreaDesign& area) {
  return DesignList({
      {"Name", area.name},
      {"Index", NoIndex},
      {"Left", 12},
      {"Top", area.top},
      {"Width", 576},
      {"Height", area.height},
      {"LockLeft", true},
      {"LockTop", true},
      {"LockRight", false},
      {"LockBottom", false},
      {"TabPanelIndex", 0},
      {"TabIndex", area.tabIndex},
      {"TabStop", false},
      {"Border", true},
      {"Multiline", true},
      {"ScrollbarHorizontal", area.scrollbarHorizontal},
      {"ScrollbarVertical", area.scrollbarVertical},
      {"Styled", true},
      {"UseFocusRing", false},
      {"TextColor", Black},
      {"BackColor", White},
      {"Enabled", true},
      {"Format", ""},
      {"Visible", true},
      {"HelpTag", area.helpTag},
      {"AutoDeactivate", true},
      {"HideSelection", true},
      {"TextFont", "Courier"},
      {"Bold", false},
      {"Italic", false},
      {"Underline", false},
      {"Text", ""},
      {"Mask", ""},
      {"ReadOnly", area.readOnly},
      {"LimitText", area.limitText},
      {"AcceptTabs", false},
      {"Alignment", 1},
      {"AutomaticallyCheckSpelling", false},
      {"DataSource", ""},
      {"DataField", ""},
  });
}

String DesignOf(const PushButtonDesign& button) {
  return DesignList({
      {"Name", button.name},
      {"Index", NoIndex},
      {"Left", button.left},
      {"Top", 5},
      {"Width", 76},
      {"Height", 22},
      {"LockLeft", true},
      {"LockTop", true},
      {"LockRight", false},
      {"LockBottom", false},
      {"TabPanelIndex", 0},
      {"TabIndex", button.tabIndex},
      {"TabStop", false},
      {"Caption", button.caption},
      {"Default", false},
      {"Cancel", false},
      {"Enabled", true},
      {"Visible", true},
      {"HelpTag", ""},
      {"AutoDeactivate", true},
      {"ButtonStyle", 0},
      {"TextFont", "Arial"},
      {"Bold", false},
      {"Italic", false},
      {"Underline", false},
      {"InitialParent", ""},
  });
}

String DesignOf(const CheckBoxDesign& box) {
  return DesignList({
      {"Name", box.name},
      {"Index", NoIndex},
      {"Left", box.left},
      {"Top", 5},
      {"Width", box.width},
      {"Height", 22},
      {"LockLeft", true},
      {"LockTop", true},
      {"LockRight", false},
      {"LockBottom", false},
      {"TabPanelIndex", 0},
      {"TabIndex", box.tabIndex},
      {"TabStop", false},
      {"Caption", box.caption},
      {"Enabled", true},
      {"Visible", true},
      {"HelpTag", ""},
      {"AutoDeactivate", true},
      {"TextFont", "Arial"},
      {"Bold", false},
      {"Italic", false},
      {"Underline", false},
      {"State", 1},
      {"Value", true},
      {"DataSource", ""},
      {"DataField", ""},
      {"InitialParent", ""},
  });
}

String ListenerDesign() {
  return DesignList({
      {"Port", 8000},
      {"MinimumSocketsAvailable", 2},
      {"MaximumSocketsConnected", 20},
  });
}
