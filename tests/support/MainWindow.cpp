#include "tests/support/MainWindow.h"

#include <QMainWindow>
#include <QPointer>

#include "framework/Beep.h"

MainWindowRig::MainWindowRig() {
  SetBeepHook([this] { ++beeps; });
  window = PLC_Window();
}

MainWindowRig::~MainWindowRig() {
  Ref<Window> held = window;
  window.Reset();
  DestroyWindow(held);
  SetBeepHook(nullptr);
}

void DestroyWindow(Ref<Window>& window) {
  if (!window) return;
  QPointer<QMainWindow> widget;
  try {
    widget = window->Widget();
  } catch (const NilObjectException&) {
  }
  window.Reset();
  delete widget.data();
}

using WindowClass = class PLC_Window;

namespace {
struct WindowPeek : WindowClass {
  static int32_t Of(WindowClass& window) { return window.*(&WindowPeek::curSocket); }
};
struct SocketPeek : ClientSocket {
  static int32_t Of(ClientSocket& socket) { return socket.*(&SocketPeek::mNum); }
  static SocketControls Controls(ClientSocket& socket) {
    return {socket.*(&SocketPeek::Display), socket.*(&SocketPeek::AlertBeep), socket.*(&SocketPeek::LifeMonitor)};
  }
};
}  // namespace

int32_t CurSocketOf(class PLC_Window& window) { return WindowPeek::Of(window); }
int32_t SerialOf(ClientSocket& socket) { return SocketPeek::Of(socket); }
SocketControls ControlsOf(ClientSocket& socket) { return SocketPeek::Controls(socket); }
