#include "framework/Keyboard.h"

#include <QGuiApplication>
#include <optional>

#include "framework/KeyDelivery.h"

namespace {
std::optional<Qt::KeyboardModifiers>& Delivered() {
  static std::optional<Qt::KeyboardModifiers> modifiers;
  return modifiers;
}
}  // namespace

KeyDelivery::KeyDelivery(const QKeyEvent& event) : outer_(Delivered()) { Delivered() = event.modifiers(); }

KeyDelivery::~KeyDelivery() { Delivered() = outer_; }

// While a key event is delivered, the state that came with it; else the state now.
bool Keyboard::CommandKey() {
  Qt::KeyboardModifiers modifiers = Delivered().value_or(QGuiApplication::queryKeyboardModifiers());
  return modifiers.testFlag(Qt::ControlModifier);
}

String KeyText(const QKeyEvent& event) {
  int key = event.key();
  if (event.modifiers().testFlag(Qt::ControlModifier) && key >= 0x20 && key <= 0x7E) {
    // Qt gives a control character here; the key itself is what was typed.
    QChar typed(key);
    return FromQString(event.modifiers().testFlag(Qt::ShiftModifier) ? typed : typed.toLower());
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return Chr(13);
  return FromQString(event.text());
}
