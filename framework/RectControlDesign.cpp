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

namespace {
// The faces that designs name are served by their metric twins from fonts-liberation,
// whatever other twins fontconfig would rank first.
void UseMetricTwins() {
  [[maybe_unused]] static const bool done = [] {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    return true;
  }();
}
}  // namespace

// A size of 0 keeps the platform's size.
void RectControl::ApplyFont() {
  UseMetricTwins();
  QWidget* widget = Widget();
  QFont font = widget->font();
  if (!textFont_.empty()) font.setFamilies({ToQString(textFont_)});
  if (textSize_ > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(textSize_))));
  font.setWeight(bold_ ? QFont::Bold : QFont::Normal);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  widget->setFont(font);
}

void RectControl::Bold(bool value) {
  bold_ = value;
  ApplyFont();
}

void RectControl::Italic(bool value) {
  italic_ = value;
  ApplyFont();
}

void RectControl::Underline(bool value) {
  underline_ = value;
  ApplyFont();
}
