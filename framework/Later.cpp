/*
 * Queues calls on the application object, which must exist by then, each run through
 * runtime::Guarded.
 */
#include "framework/Later.h"

#include <QCoreApplication>

#include "framework/Runtime.h"

void PostToLoop(std::function<void()> f) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [f = std::move(f)] { runtime::Guarded(f); }, Qt::QueuedConnection);
}
