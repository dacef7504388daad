#pragma once
// The application's menu bar: File (Quit) and Edit (Copy, Paste). No item has a handler
// of the program's own.

#include "framework/MenuBar.h"

class MenuBar1 : public MenuBar {
 public:
  void Constructor() override;
  // The File menu.
  void Untitled0();
  // The Edit menu.
  void Untitled1();
};

// The menu bar's one instance, made and built at the first call.
Ref<class MenuBar1> MenuBar1();
// Lets go of the instance at shut-down.
void _ReleaseMenuBar1();
