#pragma once
// A push button with a caption; Action when it is pressed.

#include <cstdint>

#include "framework/Event.h"
#include "framework/RectControl.h"
#include "framework/Text.h"

class PushButton : public RectControl {
 public:
  PushButton();

  String Caption() const;
  void Caption(const String& value);
  // The window's default button, drawn as such.
  bool Default() const;
  void Default(bool value);
  // Kept as designed; no button of this framework answers Escape.
  bool Cancel() const { return cancel_; }
  void Cancel(bool value) { cancel_ = value; }
  // 0: the standard push-button look, the only one.
  int32_t ButtonStyle() const { return buttonStyle_; }
  void ButtonStyle(int32_t value) { buttonStyle_ = value; }

  Event<void(Ref<PushButton>)> Action;

 private:
  bool cancel_ = false;
  int32_t buttonStyle_ = 0;
};
