#pragma once
// Asks the application to quit; the event loop ends and the process exits with the code.
// A quit asked for before the event loop runs keeps the loop from starting.

#include <optional>

void Quit(int exitCode = 0);

// The code of the last quit asked for, if any (framework-internal).
std::optional<int> _QuitRequested();
