#pragma once
// Calls that run later from the event loop, after what is already queued
// (framework-internal). Qt signals post their work here, so that no handler of the
// program ever runs inside a Qt emission or inside a call the program made.

#include <functional>
#include <memory>
#include <utility>

#include "framework/Object.h"

// Runs f guarded, once the calls posted before it have run.
void PostToLoop(std::function<void()> f);

// Runs f on the object only while it still exists, and keeps it alive meanwhile.
template <class T, class F>
void Later(T& object, F f) {
  std::weak_ptr<Object> weak = object.weak_from_this();
  PostToLoop([weak, f = std::move(f)] {
    if (auto alive = weak.lock()) f(static_cast<T&>(*alive));
  });
}
