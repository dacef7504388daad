/*
 * Wraps std::shared_ptr so that using a nil reference throws instead of being undefined. New
 * creates an object already owned by a counted pointer, and RefTo relies on that to get a further
 * reference from inside a method. The exceptions share one base, so a single catch of
 * RuntimeException covers them.
 */
#pragma once
// Counted references and the framework's exceptions.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message = "RuntimeException")
      : std::runtime_error(message) {}
};

class NilObjectException : public RuntimeException {
 public:
  NilObjectException() : RuntimeException("NilObjectException") {}
};

class IllegalCastException : public RuntimeException {
 public:
  IllegalCastException() : RuntimeException("IllegalCastException") {}
};

class IOException : public RuntimeException {
 public:
  explicit IOException(const std::string& message = "IOException") : RuntimeException(message) {}
};

// Base of every framework and system object.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
};

// A counted reference. Using an empty one throws NilObjectException.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
  // Derived to base converts implicitly and shares the count; the other direction needs As, which
  // tests the class at run time.
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : p_(other.Shared()) {}

  // Goes through operator*, so the nil test there covers member access too.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!p_) throw NilObjectException();
    return *p_;
  }
  explicit operator bool() const { return p_ != nullptr; }
  bool IsNil() const { return p_ == nullptr; }
  T* Get() const { return p_.get(); }
  const std::shared_ptr<T>& Shared() const { return p_; }
  void Reset() { p_.reset(); }

  // Class conversion: tests the object's class first; nil stays nil.
  template <class U>
  Ref<U> As() const {
    if (!p_) return Ref<U>();
    auto cast = std::dynamic_pointer_cast<U>(p_);
    if (!cast) throw IllegalCastException();
    return Ref<U>(std::move(cast));
  }

  // False for nil, where As would hand back a nil reference without throwing.
  template <class U>
  bool Is() const {
    return dynamic_cast<U*>(p_.get()) != nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(p_.get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return p_ == nullptr; }

 private:
  std::shared_ptr<T> p_;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A counted reference to an object from inside one of its own methods.
template <class T>
Ref<T> RefTo(T* self) {
  if (!self) throw NilObjectException();
  // shared_from_this needs an existing owner: called from a constructor, or on an object that no
  // shared_ptr holds, it throws std::bad_weak_ptr.
  return Ref<T>(std::static_pointer_cast<T>(self->shared_from_this()));
}

// Preferred for a pointer to const, so a call from a const method fails to compile.
template <class T>
Ref<T> RefTo(const T* self) = delete;
