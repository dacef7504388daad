#pragma once
// The window's listener control class: the link's listener, held among the window's
// controls through _PaneChild, which gives it its owning window and its index.

#include <cstdint>

#include "framework/PaneChild.h"
#include "framework/Window.h"
#include "link/cServerSocket.h"
#include "window/PLC_Window.h"

class PLC_Window::mServerSocket : public cServerSocket, public _PaneChild {
 public:
  void _SetWindow(Ref<::Window> window) override;
  Ref<::Window> Window() override;
  int32_t _Index() override;
  void _SetIndex(int32_t index) override;
  void Constructor() {}

  int32_t Index = 0;

 private:
  Ref<::Window> ownerWindow;
};
