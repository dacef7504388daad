#pragma once
// A modal message box. The code adds an icon to the buttons: 16 critical, 32 question,
// 48 warning, 64 information; the only button set is 0, OK alone. Returns the button
// pressed: 1 for OK.

#include <functional>

#include "framework/Text.h"

int MsgBox(const String& message, int code = 0, const String& title = "");

using MsgBoxHandler = std::function<int(const String& message, int code, const String& title)>;
// Tests answer message boxes through this hook; an empty hook restores the real box.
void SetMsgBoxHook(MsgBoxHandler hook);
