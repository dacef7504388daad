/*
 * Calls a function whenever a widget receives one chosen type of Qt event, without consuming the
 * event.
 */
#include "framework/ControlEvents.h"

namespace {

class EventWatch : public QObject {
 public:
  EventWatch(QWidget* widget, QEvent::Type type, std::function<void()> f)
      : QObject(widget), type_(type), f_(std::move(f)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_) f_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> f_;
};

}  // namespace

void OnQtEvent(QWidget* widget, QEvent::Type type, std::function<void()> f) {
  // The widget becomes the watch's parent and deletes it.
  new EventWatch(widget, type, std::move(f));
}
