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

  // Base colours: of text without a colour of its own, and of the background.
  Color TextColor() const { return textColor_; }
  void TextColor(Color value);
  Color BackColor() const { return backColor_; }
  void BackColor(Color value);
  bool Border() const;
  void Border(bool value);
  // A horizontal scroll bar where lines are not wrapped; a vertical one as asked.
  bool ScrollbarHorizontal() const;
  void ScrollbarHorizontal(bool value);
  bool ScrollbarVertical() const;
  void ScrollbarVertical(bool value);
  // True: the selection shows only while the area has the keyboard focus.
  bool HideSelection() const { return hideSelection_; }
  void HideSelection(bool value);
  // False: the Tab key moves the focus on instead of inserting a tab character.
  bool AcceptTabs() const;
  void AcceptTabs(bool value);
  // 0 default (left), 1 left, 2 centred, 3 right.
  int32_t Alignment() const { return alignment_; }
  void Alignment(int32_t value);
  // Kept as designed: the area is always multi-line and styled, draws no focus ring,
  // and has no display format, input mask or spell checking.
  bool Multiline() const { return multiline_; }
  void Multiline(bool value) { multiline_ = value; }
  bool Styled() const { return styled_; }
  void Styled(bool value) { styled_ = value; }
  bool UseFocusRing() const { return useFocusRing_; }
  void UseFocusRing(bool value) { useFocusRing_ = value; }
  String Format() const { return format_; }
  void Format(const String& value) { format_ = value; }
  String Mask() const { return mask_; }
  void Mask(const String& value) { mask_ = value; }
  bool AutomaticallyCheckSpelling() const { return checkSpelling_; }
  void AutomaticallyCheckSpelling(bool value) { checkSpelling_ = value; }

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
  void ApplyColours();

  Color insertColor_;
  Color textColor_, backColor_ = RGB(0xFF, 0xFF, 0xFF);
  bool hideSelection_ = true, multiline_ = true, styled_ = true, useFocusRing_ = false, checkSpelling_ = false;
  int32_t alignment_ = 0;
  String format_, mask_;
};
