#pragma once
// A check box with a caption; Action when the operator clicks it.

#include <cstdint>

#include "framework/Event.h"
#include "framework/RectControl.h"
#include "framework/Text.h"

class CheckBox : public RectControl {
 public:
  CheckBox();

  bool Value() const;
  void Value(bool checked);
  // 0 unchecked, 1 checked, 2 neither (indeterminate).
  int32_t State() const;
  void State(int32_t value);
  String Caption() const;
  void Caption(const String& text);

  Event<void(Ref<CheckBox>)> Action;
};
