/*
 * Holds one exception slot for the process, filled by Guarded and emptied by TakePendingException.
 */
#include "framework/Runtime.h"

#include <QCoreApplication>

namespace runtime {
namespace {
std::exception_ptr& Pending() {
  static std::exception_ptr pending;
  return pending;
}
}  // namespace

void Guarded(const std::function<void()>& f) noexcept {
  try {
    f();
  } catch (...) {
    // The first exception wins: one thrown while another is still kept is dropped.
    if (!Pending()) Pending() = std::current_exception();
    QCoreApplication::exit(1);
  }
}

std::exception_ptr TakePendingException() { return std::exchange(Pending(), nullptr); }

void RethrowPending() {
  if (auto e = TakePendingException()) std::rethrow_exception(e);
}

}  // namespace runtime
