#pragma once
// The system alert sound.

#include <functional>

void Beep();

// Tests observe beeps through this hook; an empty hook restores the system sound.
void SetBeepHook(std::function<void()> hook);
