#pragma once
// The application object: the one object that stands for the running program.

#include "framework/FolderItem.h"
#include "framework/MenuBar.h"
#include "framework/Object.h"

class Application : public Object {
 public:
  Ref<::MenuBar> MenuBar() const { return menuBar_; }
  void MenuBar(const Ref<::MenuBar>& value) { menuBar_ = value; }

  // The file of the running executable, symbolic links resolved.
  Ref<FolderItem> ExecutableFile() const;

  // Raised once, when the application has opened.
  virtual void Event_Open() {}
  // Raised once, when the application quits.
  virtual void Event_Close() {}

 private:
  Ref<::MenuBar> menuBar_;
};

// Registers the application object (the framework holds it from here on) and raises its
// Open event, before any window of the program opens.
void _RuntimeRegisterAppObject(const Ref<Application>& application);
// The registered application object, or nil.
Ref<Application> _GetAppObject();
// The framework lets go of the application object (at shut-down).
void _RuntimeReleaseAppObject();
