/*
 * Stores the exit code, then tells the event loop to end with it.
 */
#include "framework/Quit.h"

#include <QCoreApplication>

namespace {
std::optional<int>& Requested() {
  static std::optional<int> code;
  return code;
}
}  // namespace

void Quit(int exitCode) {
  Requested() = exitCode;
  // Does nothing while no event loop runs, hence the stored code.
  QCoreApplication::exit(exitCode);
}

std::optional<int> _QuitRequested() { return Requested(); }
