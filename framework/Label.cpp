/*
 * Passes a label's properties on to a QLabel, which itself holds the text, wrapping, selection and
 * background. Alignment and colour are also kept in fields, and their getters return those fields
 * without asking the widget.
 */
#include "framework/Label.h"

#include <QLabel>

#include "framework/QtText.h"

namespace {
// The cast is unchecked and relies on the constructor having given RectControl a QLabel.
QLabel* LabelWidget(const Label* label) { return static_cast<QLabel*>(label->Widget()); }

Qt::Alignment Horizontal(int32_t align) {
  switch (align) {
    case 1:
      return Qt::AlignHCenter;
    case 2:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}
}  // namespace

Label::Label() : RectControl(new QLabel) {
  LabelWidget(this)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Transparent(true);
}

String Label::Text() const { return FromQString(LabelWidget(this)->text()); }
void Label::Text(const String& value) { LabelWidget(this)->setText(ToQString(value)); }

void Label::TextAlign(int32_t value) {
  textAlign_ = value;
  // setAlignment replaces both directions at once, so the vertical part is repeated here. A value
  // such as 5 shows as left, yet TextAlign() still returns 5.
  LabelWidget(this)->setAlignment(Horizontal(value) | Qt::AlignVCenter);
}

void Label::TextColor(Color value) {
  textColor_ = value;
  QLabel* label = LabelWidget(this);
  // Changing a copy of the current palette keeps its other colours.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(value));
  label->setPalette(palette);
}

bool Label::Multiline() const { return LabelWidget(this)->wordWrap(); }
void Label::Multiline(bool value) { LabelWidget(this)->setWordWrap(value); }

bool Label::Selectable() const { return LabelWidget(this)->textInteractionFlags() & Qt::TextSelectableByMouse; }

void Label::Selectable(bool value) {
  LabelWidget(this)->setTextInteractionFlags(value ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

bool Label::Transparent() const { return !LabelWidget(this)->autoFillBackground(); }
void Label::Transparent(bool value) { LabelWidget(this)->setAutoFillBackground(!value); }
