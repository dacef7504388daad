/*
 * Maps position, size, redraw and focus onto a Qt widget that the control owns, though Qt may
 * delete it first. The accessors reach it through Widget and so throw once it is gone.
 */
#include "framework/RectControl.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QWidget>

#include "framework/ControlEvents.h"

// QPointer turns null when the widget is deleted elsewhere, for instance by its Qt parent; the
// destructor's delete then does nothing.
struct RectControl::Holder {
  QPointer<QWidget> widget;
};

RectControl::RectControl(QWidget* widget) : holder_(std::make_unique<Holder>(Holder{widget})) {
  OnQtEvent(widget, QEvent::Leave, [this] { RaiseLive(this, &RectControl::MouseExit); });
}

RectControl::~RectControl() { delete holder_->widget.data(); }

QWidget* RectControl::Widget() const {
  if (!holder_->widget) throw NilObjectException();
  return holder_->widget.data();
}

int RectControl::Left() const { return Widget()->x(); }
void RectControl::Left(int value) { Widget()->move(value, Widget()->y()); }
int RectControl::Top() const { return Widget()->y(); }
void RectControl::Top(int value) { Widget()->move(Widget()->x(), value); }
int RectControl::Width() const { return Widget()->width(); }
void RectControl::Width(int value) { Widget()->resize(value, Widget()->height()); }
int RectControl::Height() const { return Widget()->height(); }
void RectControl::Height(int value) { Widget()->resize(Widget()->width(), value); }

void RectControl::Refresh(bool) {
  QWidget* widget = Widget();
  // A scroll area paints its content on a separate viewport, which updating the area alone does
  // not repaint. Both calls only schedule a paint.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->update();
  widget->update();
}

void RectControl::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }
