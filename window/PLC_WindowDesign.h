#pragma once
// The design values of the main window and its controls, each object's as its design
// property list. Every list holds its entries in the order of the class's design
// table; the values that differ between controls of one class are the fields below.

#include <cstdint>

#include "framework/Color.h"
#include "framework/Text.h"

// The maker's notice in the window's footer.
inline const char* const MakersNotice = "\u00A9 2026 Tarvenmoor";

String WindowDesign();

struct LabelDesign {
  const char* name;
  int32_t left, top, width, height, tabIndex;
  String text;
  int32_t textAlign;  // 0 left, 1 centred, 2 right
  Color textColor;
  bool transparent;
};
String DesignOf(const LabelDesign& label);

struct TextAreaDesign {
  const char* name;
  int32_t top, height, tabIndex;
  bool scrollbarHorizontal, scrollbarVertical;
  const char* helpTag;
  bool readOnly;
  int32_t limitText;  // 0: no limit
};
String DesignOf(const TextAreaDesign& area);

struct PushButtonDesign {
  const char* name;
  int32_t left, tabIndex;
  const char* caption;
};
String DesignOf(const PushButtonDesign& button);

struct CheckBoxDesign {
  const char* name;
  int32_t left, width, tabIndex;
  const char* caption;
};
String DesignOf(const CheckBoxDesign& box);

String ListenerDesign();
