/*
 * Alternates tests of a condition with short turns of the Qt event loop.
 */
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "framework/Runtime.h"

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (true) {
    runtime::RethrowPending();
    if (condition()) return true;
    // Checked after the condition, so a timeout of zero still tests it once.
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::usleep(200);
  }
}

void SpinFor(int ms) {
  WaitFor([] { return false; }, ms);
}
