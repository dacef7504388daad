#pragma once
// A check box with a caption.

#include "framework/RectControl.h"
#include "framework/Text.h"

class CheckBox : public RectControl {
 public:
  CheckBox();

  bool Value() const;
  void Value(bool checked);
  String Caption() const;
  void Caption(const String& text);
};
