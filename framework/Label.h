#pragma once
// A label: one text, with its colour, alignment and background.

#include <cstdint>

#include "framework/Color.h"
#include "framework/RectControl.h"
#include "framework/Text.h"

class Label : public RectControl {
 public:
  Label();

  String Text() const;
  void Text(const String& value);
  // 0 left, 1 centred, 2 right.
  int32_t TextAlign() const { return textAlign_; }
  void TextAlign(int32_t value);
  Color TextColor() const { return textColor_; }
  void TextColor(Color value);
  // True: the text wraps onto several lines; False: one line.
  bool Multiline() const;
  void Multiline(bool value);
  // True: the operator can select the text.
  bool Selectable() const;
  void Selectable(bool value);
  // True: the label paints no background of its own.
  bool Transparent() const;
  void Transparent(bool value);

 private:
  int32_t textAlign_ = 0;
  Color textColor_;
};
