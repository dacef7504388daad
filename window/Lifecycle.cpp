// The window's own events: opening, closing and the resize layout.
#include "framework/Quit.h"
#include "window/PLC_Window.h"

namespace {

// The one layout of both resize events; the window's size is read anew for each step.
void FitToWindow(class PLC_Window& window) {
  window.TelegramBox()->Height(window.Height() - 123);
  window.TelegramBox()->Width(window.Width() - 25);
  window.LocalAddressLabel()->Left(window.Width() - 305);
  window.LocalIPField()->Left(window.Width() - 216);
  window.PortLabel()->Left(window.Width() - 98);
  window.PortField()->Left(window.Width() - 67);
  window.CopyrightLabel()->Top(window.Height() - 19);
  window.CopyrightLabel()->Width(window.Width());
  window.DropFileArea()->Top(window.Height() - 88);
  window.DropFileArea()->Width(window.TelegramBox()->Width());
}

}  // namespace

// The labels are filled in before the listener starts, so they show even when it fails.
void PLC_Window::Event_Open() {
  ClearButton()->Height(20);
  SendButton()->Height(20);
  LocalIPField()->Text(mServerSocket()->LocalAddress());
  PortField()->Text(Str(mServerSocket()->Port()));
  curSocket = 0;
  mServerSocket()->Listen();
  DropFileArea()->SetFocus();
}

void PLC_Window::Event_Close() { Quit(0); }

void PLC_Window::Event_Resized() { FitToWindow(*this); }

void PLC_Window::Event_Resizing() { FitToWindow(*this); }
