#pragma once
// Spins the event loop until a condition holds or a deadline passes.

#include <functional>

// True when the condition held before the deadline. An exception that a handler let
// escape into the event loop is rethrown here.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Spins the event loop for a while, for checks that something does not happen.
void SpinFor(int ms);
