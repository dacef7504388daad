#pragma once
// The interface by which a window holds a control that has no visual form: the
// window gives the control itself and the control's index when it adds it.

#include <cstdint>

#include "framework/Object.h"

class Window;

class _PaneChild {
 public:
  virtual ~_PaneChild() = default;
  virtual void _SetWindow(Ref<::Window> window) = 0;
  virtual Ref<::Window> Window() = 0;
  virtual int32_t _Index() = 0;
  virtual void _SetIndex(int32_t index) = 0;
};
