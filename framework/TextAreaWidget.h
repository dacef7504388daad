#pragma once
// The Qt widget under TextArea (framework-internal).

#include <QPlainTextEdit>

class TextAreaWidget : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;
};

