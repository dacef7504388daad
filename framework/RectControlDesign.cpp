// The design properties of a visual control that act on its widget: keyboard
// reach, enabling, visibility, help tag and font.
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "framework/QtText.h"
#include "framework/RectControl.h"

bool RectControl::TabStop() const { return Widget()->focusPolicy() & Qt::TabFocus; }

void RectControl::TabStop(bool value) {
  QWidget* widget = Widget();
  int policy = widget->focusPolicy();
  widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(value ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

bool RectControl::Enabled() const { return Widget()->isEnabled(); }
void RectControl::Enabled(bool value) { Widget()->setEnabled(value); }

void RectControl::Visible(bool value) {
  visible_ = value;
  // A widget without a parent would show as a window of its own.
  if (Widget()->parentWidget()) Widget()->setVisible(value);
}

void RectControl::HelpTag(const String& value) {
  helpTag_ = value;
  Widget()->setToolTip(ToQString(value));
}

void RectControl::TextFont(const String& value) {
  textFont_ = value;
  ApplyFont();
}

void RectControl::TextSize(float value) {
  textSize_ = value;
  ApplyFont();
}

void RectControl::TextUnit(uint8_t value) {
  if (value != 0) throw RuntimeException("TextUnit: only font unit 0 is supported");
  textUnit_ = value;
  ApplyFont();
}

// The family as named: fontconfig finds the nearest installed face (Liberation Sans
// for "Arial", Liberation Mono for "Courier"). A size of 0 keeps the platform's size.
void RectControl::ApplyFont() {
  QWidget* widget = Widget();
  QFont font = widget->font();
  if (!textFont_.empty()) font.setFamilies({ToQString(textFont_)});
  if (textSize_ > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(textSize_))));
  widget->setFont(font);
}

bool RectControl::Bold() const { return Widget()->font().bold(); }

void RectControl::Bold(bool value) {
  QFont font = Widget()->font();
  font.setBold(value);
  Widget()->setFont(font);
}

bool RectControl::Italic() const { return Widget()->font().italic(); }

void RectControl::Italic(bool value) {
  QFont font = Widget()->font();
  font.setItalic(value);
  Widget()->setFont(font);
}

bool RectControl::Underline() const { return Widget()->font().underline(); }

void RectControl::Underline(bool value) {
  QFont font = Widget()->font();
  font.setUnderline(value);
  Widget()->setFont(font);
}
