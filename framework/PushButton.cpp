/*
 * Forwards the caption and default state to the Qt button, which holds them, and turns its clicks
 * into Action.
 */
#include "framework/PushButton.h"

#include <QPushButton>

#include "framework/ControlEvents.h"
#include "framework/QtText.h"

namespace {
// The cast holds because the constructor gives the base a QPushButton; Widget throws once that is
// gone.
QPushButton* Button(const PushButton* button) { return static_cast<QPushButton*>(button->Widget()); }
}  // namespace

PushButton::PushButton() : RectControl(new QPushButton) {
  QPushButton* button = Button(this);
  // Return presses no button unless the program says so.
  button->setAutoDefault(false);
  // With the button as context, the connection ends with it.
  QObject::connect(button, &QPushButton::clicked, button, [this] { RaiseLive(this, &PushButton::Action); });
}

String PushButton::Caption() const { return FromQString(Button(this)->text()); }
void PushButton::Caption(const String& value) { Button(this)->setText(ToQString(value)); }
bool PushButton::Default() const { return Button(this)->isDefault(); }
void PushButton::Default(bool value) { Button(this)->setDefault(value); }
