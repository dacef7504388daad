#pragma once
// Asks the application to quit; the event loop ends and the process exits with the code.

void Quit(int exitCode = 0);
