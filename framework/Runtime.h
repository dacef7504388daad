#pragma once
// Where Qt calls into the framework, exceptions are caught and carried out of the
// event loop, to be rethrown by whoever runs it.

#include <exception>
#include <functional>

namespace runtime {

// Runs f; an exception that escapes it is kept and the event loop is asked to end.
void Guarded(const std::function<void()>& f) noexcept;

template <class R>
R Guarded(const std::function<R()>& f, R fallback) noexcept {
  R result = fallback;
  Guarded([&] { result = f(); });
  return result;
}

// The exception kept since the last call, or null; the slot is emptied.
std::exception_ptr TakePendingException();

// Rethrows the kept exception, if any.
void RethrowPending();

}  // namespace runtime
