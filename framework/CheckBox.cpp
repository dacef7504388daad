#include "framework/CheckBox.h"

#include <QCheckBox>

#include "framework/QtText.h"

namespace {
QCheckBox* Box(const CheckBox* box) { return static_cast<QCheckBox*>(box->Widget()); }
}  // namespace

CheckBox::CheckBox() : RectControl(new QCheckBox) {}

bool CheckBox::Value() const { return Box(this)->isChecked(); }
void CheckBox::Value(bool checked) { Box(this)->setChecked(checked); }
String CheckBox::Caption() const { return FromQString(Box(this)->text()); }
void CheckBox::Caption(const String& text) { Box(this)->setText(ToQString(text)); }
