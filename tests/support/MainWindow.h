#pragma once
// The program's main window for a test: opened through its accessor, as the program
// opens it, and destroyed afterwards with its controls, listener and connections.

#include <cstdint>

#include "link/ClientSocket.h"
#include "window/PLC_Window.h"

class MainWindowRig {
 public:
  // Counts beeps instead of sounding them; opens the window.
  MainWindowRig();
  ~MainWindowRig();

  Ref<class PLC_Window> window;
  int beeps = 0;
};

// Destroys a window as closing it or shutting down does: its Qt window goes, and with
// it the controls, the listener and the window itself.
void DestroyWindow(Ref<Window>& window);

// The protected members, read back for tests.
int32_t CurSocketOf(class PLC_Window& window);
int32_t SerialOf(ClientSocket& socket);
struct SocketControls {
  Ref<TextArea> display;
  Ref<CheckBox> alertBeep, lifeMonitor;
};
SocketControls ControlsOf(ClientSocket& socket);
