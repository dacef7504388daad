#pragma once
// A counted reference to an object that Qt reaches through a plain pointer
// (framework-internal): nil once the object is being destroyed or was never shared.

#include "framework/Object.h"

template <class T>
Ref<T> LiveRef(T* object) {
  auto shared = object->weak_from_this().lock();
  if (!shared) return Ref<T>();
  return Ref<T>(std::static_pointer_cast<T>(std::move(shared)));
}
