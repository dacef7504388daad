#pragma once
// How controls raise their events from Qt (framework-internal). A control's event is
// an Event member whose first argument is the control; Qt reaches it through a signal
// or an event filter, and RaiseLive raises it guarded, and only while the control
// still lives. Adding an event to a control takes a member and one line here:
//
//   OnQtEvent(widget, QEvent::Leave, [this] { RaiseLive(this, &RectControl::MouseExit); });
//   QObject::connect(button, &QAbstractButton::clicked, button,
//                    [this] { RaiseLive(this, &PushButton::Action); });

#include <QEvent>
#include <QWidget>
#include <functional>

#include "framework/Event.h"
#include "framework/LiveRef.h"
#include "framework/Runtime.h"

// Raises the event of a control that returns nothing.
template <class C, class... A, class... Args>
void RaiseLive(C* control, Event<void(Ref<C>, A...)> C::*event, Args&&... args) {
  runtime::Guarded([&] {
    if (auto live = LiveRef(control)) ((*live).*event).Raise(live, std::forward<Args>(args)...);
  });
}

// Raises an event with a result; the fallback stands in when the control is gone or
// the handler fails.
template <class C, class R, class... A, class... Args>
R RaiseLive(C* control, Event<R(Ref<C>, A...)> C::*event, R fallback, Args&&... args) {
  return runtime::Guarded<R>(
      [&] {
        auto live = LiveRef(control);
        return live ? ((*live).*event).Raise(live, std::forward<Args>(args)...) : fallback;
      },
      fallback);
}

// Calls f for every Qt event of that type that reaches the widget, before the widget
// handles it; the widget then handles it as usual.
void OnQtEvent(QWidget* widget, QEvent::Type type, std::function<void()> f);
