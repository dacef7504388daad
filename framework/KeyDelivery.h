#pragma once
// Key events as the framework passes them on (framework-internal).

#include <QKeyEvent>
#include <optional>

#include "framework/QtText.h"

// While one lives, Keyboard reports the modifier keys of the event being delivered.
class KeyDelivery {
 public:
  explicit KeyDelivery(const QKeyEvent& event);
  ~KeyDelivery();
  KeyDelivery(const KeyDelivery&) = delete;
  KeyDelivery& operator=(const KeyDelivery&) = delete;

 private:
  std::optional<Qt::KeyboardModifiers> outer_;
};

// The key as text: the character typed, the letter of a Command-key combination,
// Chr(13) for Return and Enter with any modifier; empty for keys that type nothing.
String KeyText(const QKeyEvent& event);
