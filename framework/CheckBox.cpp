/*
 * Maps the control's properties straight onto a QCheckBox, which alone holds the state, so no
 * second copy can fall out of step.
 */
#include "framework/CheckBox.h"

#include <QCheckBox>

#include "framework/ControlEvents.h"
#include "framework/QtText.h"

namespace {
QCheckBox* Box(const CheckBox* box) { return static_cast<QCheckBox*>(box->Widget()); }
}  // namespace

CheckBox::CheckBox() : RectControl(new QCheckBox) {
  QCheckBox* box = Box(this);
  // Qt emits clicked for user clicks but not for setChecked, so setting Value from code raises no
  // Action.
  QObject::connect(box, &QCheckBox::clicked, box, [this] { RaiseLive(this, &CheckBox::Action); });
}

bool CheckBox::Value() const { return Box(this)->isChecked(); }
void CheckBox::Value(bool checked) { Box(this)->setChecked(checked); }

int32_t CheckBox::State() const {
  switch (Box(this)->checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

void CheckBox::State(int32_t value) {
  QCheckBox* box = Box(this);
  if (value == 2) box->setTristate(true);
  // Values other than 1 and 2 uncheck the box; tristate, once turned on, is not turned off again
  // here.
  box->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
}

String CheckBox::Caption() const { return FromQString(Box(this)->text()); }
void CheckBox::Caption(const String& text) { Box(this)->setText(ToQString(text)); }
