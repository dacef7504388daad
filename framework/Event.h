#pragma once
// An event of one object instance, with at most one handler.
// A handler bound to a window's method holds the window weakly; once the window is
// gone, raising the event throws NilObjectException instead of calling it.

#include <functional>
#include <memory>

#include "framework/Object.h"

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> {
 public:
  using Handler = std::function<R(A...)>;

  void Set(Handler handler) { handler_ = std::move(handler); }
  bool IsBound() const { return static_cast<bool>(handler_); }

  // Binds a method whose first argument is the raising object, converted to the
  // method's parameter class after testing its class.
  template <class W, class MR, class C, class... P>
  void Bind(const Ref<W>& owner, MR (W::*method)(Ref<C>, P...)) {
    std::weak_ptr<W> weak = owner.Shared();
    handler_ = [weak, method](A... args) -> R { return Call(weak, method, args...); };
  }

  // No handler: the event's default result.
  R Raise(A... args) const {
    if (!handler_) return R();
    return handler_(args...);
  }

 private:
  template <class W, class M, class First, class... Rest>
  static R Call(const std::weak_ptr<W>& weak, M method, First first, Rest... rest) {
    auto owner = weak.lock();
    if (!owner) throw NilObjectException();
    using Param = typename FirstParam<M>::type;
    return ((*owner).*method)(first.template As<Param>(), rest...);
  }

  template <class M>
  struct FirstParam;
  template <class W, class MR, class C, class... P>
  struct FirstParam<MR (W::*)(Ref<C>, P...)> {
    using type = C;
  };

  Handler handler_;
};
