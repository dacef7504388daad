#pragma once
// A styled multi-line text area. Positions count characters from 0.

#include <cstdint>

#include "framework/Color.h"
#include "framework/Event.h"
#include "framework/RectControl.h"
#include "framework/Text.h"

class MenuItem;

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
  // The most characters that the operator can type, paste or drop; 0 is no limit.
  // Text that the program sets is not cut.
  int LimitText() const;
  void LimitText(int value);

  // The system clipboard: the selection is copied, or replaced by the clipboard's text.
  void Copy();
  void Paste();

  // A key typed while the area has the focus; True keeps the key from the area.
  Event<bool(Ref<TextArea>, String key)> KeyDown;
  // After every change of the text, by the operator or the program.
  Event<void(Ref<TextArea>)> TextChange;
  // The contextual menu is asked for: fill the base item; True shows it.
  Event<bool(Ref<TextArea>, Ref<MenuItem> base, int32_t x, int32_t y)> ConstructContextualMenu;
  // An item of that menu was chosen; True when the choice was handled.
  Event<bool(Ref<TextArea>, Ref<MenuItem> item)> ContextualMenuAction;

 private:
  Color insertColor_;
};
