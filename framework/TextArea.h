#pragma once
// A styled multi-line text area. Positions count characters from 0.

#include "framework/Color.h"
#include "framework/RectControl.h"
#include "framework/Text.h"

class TextArea : public RectControl {
 public:
  TextArea();

  String Text() const;
  void Text(const String& value);

  int SelStart() const;
  void SelStart(int value);
  int SelLength() const;
  void SelLength(int value);
  String SelText() const;
  void SelText(const String& value);
  Color SelTextColor() const;
  void SelTextColor(Color value);

  int ScrollPosition() const;
  void ScrollPosition(int line);

  bool ReadOnly() const;
  void ReadOnly(bool value);
  int LimitText() const;
  void LimitText(int value);

 private:
  Color insertColor_;
  int limitText_ = 0;
};
