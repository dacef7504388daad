#pragma once
// The Qt widget under TextArea (framework-internal).

#include <QPlainTextEdit>

class TextArea;

class TextAreaWidget : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TextAreaWidget(TextArea* owner);

  int limit = 0;

  // A copy or paste made by the program while a KeyDown handler runs: the key's
  // ordinary handling must not repeat it.
  void NoteCopy() { handlerCopied_ |= inKeyDown_; }
  void NotePaste() { handlerPasted_ |= inKeyDown_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  bool RaiseKeyDown(QKeyEvent& e);
  bool RepeatsHandler(const QKeyEvent& e) const;
  bool TypesBeyondLimit(const QKeyEvent& e) const;
  int Room() const;

  TextArea* owner_;
  bool inKeyDown_ = false;
  bool handlerCopied_ = false;
  bool handlerPasted_ = false;
};
