#pragma once
// Base of the visual controls: a Qt widget with position, size, focus and redraw.

#include <cstdint>
#include <memory>

#include "framework/DragItem.h"
#include "framework/Event.h"
#include "framework/Object.h"
#include "framework/Text.h"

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

  // Drops: files of a registered file type, named by the type's name (an unknown name
  // adds nothing), and dropped text, which the control's own handling then inserts.
  void AcceptFileDrop(const String& fileTypeName);
  void AcceptTextDrop();
  // Something accepted was dropped: the first dropped file, or a nil file for text.
  Event<void(Ref<RectControl>, Ref<DragItem> item, int32_t action)> DropObject;

  // The widget; throws NilObjectException once it is gone.
  QWidget* Widget() const;

 protected:
  explicit RectControl(QWidget* widget);

 private:
  struct Holder;
  std::unique_ptr<Holder> holder_;
};
