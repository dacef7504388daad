// The design properties of a text area: colours, frame, scroll bars, tabs, alignment.
#include <QPlainTextEdit>
#include <QTextOption>

#include "framework/QtText.h"
#include "framework/TextArea.h"

namespace {
// The widget must be a QPlainTextEdit; the one made by the TextArea constructor derives from it.
QPlainTextEdit* Edit(const TextArea* area) { return static_cast<QPlainTextEdit*>(area->Widget()); }
}  // namespace

void TextArea::TextColor(Color value) {
  textColor_ = value;
  // The field is stored first, because ApplyColours rebuilds the palette from both base colours
  // and the selection setting together.
  ApplyColours();
}

void TextArea::BackColor(Color value) {
  backColor_ = value;
  ApplyColours();
}

void TextArea::HideSelection(bool value) {
  hideSelection_ = value;
  ApplyColours();
}

// A hidden selection is drawn in the base colours while the area lacks the focus.
void TextArea::ApplyColours() {
  QPlainTextEdit* edit = Edit(this);
  // Starting from the current palette keeps the colour roles that are not set here.
  QPalette palette = edit->palette();
  // Without a colour group, setColor sets the role for the active, inactive and disabled states
  // alike.
  palette.setColor(QPalette::Text, ToQColor(textColor_));
  palette.setColor(QPalette::Base, ToQColor(backColor_));
  QPalette active = palette;
  // The active highlight is left untouched, so it can be copied back into the inactive state when
  // the selection is to stay visible.
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   hideSelection_ ? ToQColor(backColor_) : active.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   hideSelection_ ? ToQColor(textColor_) : active.color(QPalette::Active, QPalette::HighlightedText));
  edit->setPalette(palette);
}

bool TextArea::Border() const { return Edit(this)->frameShape() != QFrame::NoFrame; }
void TextArea::Border(bool value) { Edit(this)->setFrameShape(value ? QFrame::StyledPanel : QFrame::NoFrame); }

bool TextArea::ScrollbarHorizontal() const {
  return Edit(this)->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void TextArea::ScrollbarHorizontal(bool value) {
  QPlainTextEdit* edit = Edit(this);
  // Scroll bar and wrapping change together: wrapped lines fit the width and need no bar,
  // unwrapped lines may need one.
  edit->setLineWrapMode(value ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  edit->setHorizontalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TextArea::ScrollbarVertical() const { return Edit(this)->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }

void TextArea::ScrollbarVertical(bool value) {
  Edit(this)->setVerticalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TextArea::AcceptTabs() const { return !Edit(this)->tabChangesFocus(); }
// Qt's property has the opposite sense: there, true moves the focus.
void TextArea::AcceptTabs(bool value) { Edit(this)->setTabChangesFocus(!value); }

void TextArea::Alignment(int32_t value) {
  // The number is kept as given, so the getter returns it even where it is not 2 or 3 and the text
  // is aligned left.
  alignment_ = value;
  QTextDocument* document = Edit(this)->document();
  // The option is a copy: its other settings are kept, and the change counts only once it is set
  // again.
  QTextOption option = document->defaultTextOption();
  option.setAlignment(value == 2 ? Qt::AlignHCenter : value == 3 ? Qt::AlignRight : Qt::AlignLeft);
  document->setDefaultTextOption(option);
}
