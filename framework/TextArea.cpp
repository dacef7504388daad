/*
 * Gives access to the text, selection, scrolling and read-only state of a text area, which live in
 * the Qt widget and its document. The insertion colour is the exception: it is kept in the object
 * and applied when SelText inserts. Positions pass through ToQtPosition and FromQtPosition, since
 * a character outside the Unicode base plane takes two units in Qt but counts as one here.
 */
#include "framework/TextArea.h"

#include <QScrollBar>
#include <algorithm>
#include <QTextBlock>
#include <QTextCursor>

#include "framework/QtText.h"
#include "framework/TextAreaWidget.h"

namespace {

TextAreaWidget* Edit(const TextArea* area) { return static_cast<TextAreaWidget*>(area->Widget()); }

// Qt counts UTF-16 units; the framework counts characters.
int ToQtPosition(const QTextDocument* doc, int characters) {
  if (characters <= 0) return 0;
  // The raw text has one unit per document position, so an index into it is also a cursor
  // position.
  QString text = doc->toRawText();
  // In "a😀b", character position 2 becomes Qt position 3, because the emoji is a surrogate pair.
  int qt = 0;
  for (int seen = 0; seen < characters && qt < text.size(); ++seen)
    qt += text.at(qt).isHighSurrogate() && qt + 1 < text.size() ? 2 : 1;
  return qt;
}

int FromQtPosition(const QTextDocument* doc, int qt) {
  if (qt <= 0) return 0;
  QString text = doc->toRawText().left(qt);
  // Each pair has one low surrogate, so subtracting these counts a pair once: three units of "a😀"
  // give 2.
  return static_cast<int>(text.size() - std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); }));
}

QTextCharFormat ForegroundFormat(Color color) {
  QTextCharFormat format;
  format.setForeground(ToQColor(color));
  return format;
}

}  // namespace

TextArea::TextArea() : RectControl(new TextAreaWidget(this)) {}

String TextArea::Text() const { return FromQString(Edit(this)->document()->toRawText()); }

void TextArea::Text(const String& value) { Edit(this)->setPlainText(ToQString(value)); }

int TextArea::SelStart() const {
  const QTextDocument* doc = Edit(this)->document();
  return FromQtPosition(doc, Edit(this)->textCursor().selectionStart());
}

// Handing the widget a cursor lays out its line: skipped where the caret stays as it is.
void TextArea::SelStart(int value) {
  auto* edit = Edit(this);
  QTextCursor cursor = edit->textCursor();
  // Qt's characterCount includes the final paragraph separator, so the last caret position is one
  // less: 3 for "abc", whose count is 4.
  int position = std::min(ToQtPosition(edit->document(), value), edit->document()->characterCount() - 1);
  if (cursor.position() == position && !cursor.hasSelection()) return;
  cursor.setPosition(position);
  edit->setTextCursor(cursor);
}

int TextArea::SelLength() const {
  QTextCursor cursor = Edit(this)->textCursor();
  const QTextDocument* doc = Edit(this)->document();
  return FromQtPosition(doc, cursor.selectionEnd()) - FromQtPosition(doc, cursor.selectionStart());
}

void TextArea::SelLength(int value) {
  auto* edit = Edit(this);
  QTextCursor cursor = edit->textCursor();
  if (value <= 0 && !cursor.hasSelection()) return;
  int start = cursor.selectionStart();
  // Setting the position without KeepAnchor drops the old selection and anchors the new one at its
  // start.
  cursor.setPosition(start);
  if (value > 0) {
    // The length is added in characters and then converted, so that a selection does not end
    // inside a surrogate pair.
    int end = ToQtPosition(edit->document(), FromQtPosition(edit->document(), start) + value);
    cursor.setPosition(std::min(end, edit->document()->characterCount() - 1), QTextCursor::KeepAnchor);
  }
  edit->setTextCursor(cursor);
}

String TextArea::SelText() const { return FromQString(Edit(this)->textCursor().selectedText()); }

void TextArea::SelText(const String& value) {
  auto* edit = Edit(this);
  QTextCursor cursor = edit->textCursor();
  // Inserting replaces the selected text, if there is any, and leaves the caret behind the new
  // text.
  cursor.insertText(ToQString(value), ForegroundFormat(insertColor_));
  // The widget's own caret has moved along with the insertion in most cases.
  if (edit->textCursor() != cursor) edit->setTextCursor(cursor);
}

// This is the colour for the next insertion, not one read from the selected text.
Color TextArea::SelTextColor() const { return insertColor_; }

void TextArea::SelTextColor(Color value) {
  insertColor_ = value;
  QTextCursor cursor = Edit(this)->textCursor();
  // Without a selection the colour affects only later insertions through SelText.
  if (!cursor.hasSelection()) return;
  // Merging changes the foreground and keeps the rest of the selected text's format.
  cursor.mergeCharFormat(ForegroundFormat(value));
}

int TextArea::ScrollPosition() const { return Edit(this)->verticalScrollBar()->value(); }

// Qt limits the value to the scroll bar's range.
void TextArea::ScrollPosition(int line) { Edit(this)->verticalScrollBar()->setValue(line); }

bool TextArea::ReadOnly() const { return Edit(this)->isReadOnly(); }

void TextArea::ReadOnly(bool value) {
  auto* edit = Edit(this);
  edit->setReadOnly(value);
  // A read-only area is written only by the program: no undo history to keep.
  edit->document()->setUndoRedoEnabled(!value);
}
