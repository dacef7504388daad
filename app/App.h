#pragma once
// The application object: hides the File and Edit menus when the application opens,
// and lets only one copy of the program run at a time.

#include "framework/Application.h"
#include "framework/MenuItem.h"
#include "framework/Mutex.h"

class App : public Application {
 public:
  // The single-instance lock, named after the executable's file name; nil until the
  // guard has run.
  Ref<Mutex> AppMutex;

  void Event_Close() override;
  void Event_Open() override;
  // Takes the single-instance lock if it is free: True when another copy holds it.
  bool PrevInstance();
  void Constructor() {}
};

// The registered application object.
Ref<class App> App();
// The menus of the application's menu bar, by name; nil when the bar has none such.
Ref<MenuItem> FileMenu();
Ref<MenuItem> EditMenu();
