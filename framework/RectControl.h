#pragma once
// Base of the visual controls: a Qt widget with position, size, focus and redraw.

#include <memory>

#include "framework/Object.h"

class QWidget;

class RectControl : public Object {
 public:
  ~RectControl() override;

  // The framework's constructor of a visual control; the widget exists from creation.
  virtual void Constructor() {}

  int Left() const;
  void Left(int value);
  int Top() const;
  void Top(int value);
  int Width() const;
  void Width(int value);
  int Height() const;
  void Height(int value);

  void Refresh(bool eraseBackground = true);
  void SetFocus();

  // The widget; throws NilObjectException once it is gone.
  QWidget* Widget() const;

 protected:
  explicit RectControl(QWidget* widget);

 private:
  struct Holder;
  std::unique_ptr<Holder> holder_;
};
