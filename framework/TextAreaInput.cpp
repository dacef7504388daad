// What the operator does to a text area: keys, clipboard, contextual menu, length limit.
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

#include "framework/ControlEvents.h"
#include "framework/KeyDelivery.h"
#include "framework/MenuItem.h"
#include "framework/MenuItemQt.h"
#include "framework/TextArea.h"
#include "framework/TextAreaWidget.h"

namespace {

TextAreaWidget* Edit(const TextArea* area) { return static_cast<TextAreaWidget*>(area->Widget()); }

// Characters as the framework counts them: a surrogate pair is one.
int Characters(const QString& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isLowSurrogate(); }));
}

QString FirstCharacters(const QString& text, int count) {
  qsizetype end = 0;
  for (int seen = 0; seen < count && end < text.size(); ++seen)
    end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
  return text.left(end);
}

// The text that a key's ordinary handling inserts; empty for editing and control keys.
QString Typed(const QKeyEvent& e) {
  if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return QStringLiteral("\n");
  QString text = e.text();
  bool printable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
  return printable ? text : QString();
}

}  // namespace

TextAreaWidget::TextAreaWidget(TextArea* owner) : owner_(owner) {
  // Drops are taken only once the control is told what to accept.
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { RaiseLive(owner_, &TextArea::TextChange); });
}

// The copy and paste keys reach the area's own KeyDown before any menu shortcut.
bool TextAreaWidget::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
      e->accept();
      return true;
    }
  }
  return QPlainTextEdit::event(e);
}

void TextAreaWidget::keyPressEvent(QKeyEvent* e) {
  if (RaiseKeyDown(*e) || RepeatsHandler(*e) || TypesBeyondLimit(*e)) return;
  QPlainTextEdit::keyPressEvent(e);
}

bool TextAreaWidget::RaiseKeyDown(QKeyEvent& e) {
  String key = KeyText(e);
  if (key.empty()) return false;
  KeyDelivery delivery(e);
  handlerCopied_ = handlerPasted_ = false;
  inKeyDown_ = true;
  // A handler that fails keeps the key: the event loop is ending anyway.
  bool consumed = RaiseLive(owner_, &TextArea::KeyDown, true, key);
  inKeyDown_ = false;
  return consumed;
}

bool TextAreaWidget::RepeatsHandler(const QKeyEvent& e) const {
  return (handlerCopied_ && e.matches(QKeySequence::Copy)) || (handlerPasted_ && e.matches(QKeySequence::Paste));
}

bool TextAreaWidget::TypesBeyondLimit(const QKeyEvent& e) const {
  QString typed = Typed(e);
  return limit > 0 && !typed.isEmpty() && Characters(typed) > Room();
}

int TextAreaWidget::Room() const {
  int kept = Characters(toPlainText()) - Characters(textCursor().selectedText());
  return std::max(0, limit - kept);
}

void TextAreaWidget::insertFromMimeData(const QMimeData* source) {
  if (limit <= 0 || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QMimeData cut;
  cut.setText(FirstCharacters(source->text(), Room()));
  QPlainTextEdit::insertFromMimeData(&cut);
}

// The menu is built anew at every request and shows only what the handler put in it.
void TextAreaWidget::contextMenuEvent(QContextMenuEvent* e) {
  e->accept();
  auto base = New<MenuItem>(String());
  if (!RaiseLive(owner_, &TextArea::ConstructContextualMenu, false, base, e->pos().x(), e->pos().y())) return;
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddMenuItems(menu, base);
  connect(menu, &QMenu::triggered, this, [this, base](QAction* action) {
    RaiseLive(owner_, &TextArea::ContextualMenuAction, false, MenuItemOf(action));
  });
  menu->popup(e->globalPos());
}

int TextArea::LimitText() const { return Edit(this)->limit; }

void TextArea::LimitText(int value) { Edit(this)->limit = value; }

void TextArea::Copy() {
  Edit(this)->copy();
  Edit(this)->NoteCopy();
}

void TextArea::Paste() {
  Edit(this)->paste();
  Edit(this)->NotePaste();
}
