/*
 * Hides the File and Edit menus and stops a second copy of the program as soon as the framework
 * raises Open. The accessors below reach the application through the framework's registered
 * object, so Event_Open works only once that object is registered and has its menu bar.
 */
#include "app/App.h"

#include "framework/ClassRegistry.h"
#include "framework/MsgBox.h"
#include "framework/Quit.h"

namespace {
[[maybe_unused]] const bool registered = RegisterClass(ClassBuilder<class App>("App", "Application")
                                                           .Method("Event_Close")
                                                           .Method("Event_Open")
                                                           .Method("PrevInstance", "Boolean")
                                                           .Method("Constructor")
                                                           .Property("AppMutex", "Mutex", Scope::Public));
}  // namespace

// Inside the class, App names the class itself: ::App() is the accessor.

void App::Event_Close() {
  // Leave releases the lock only where this copy took it.
  if (AppMutex) AppMutex->Leave();
}

void App::Event_Open() {
  FileMenu()->Visible(false);
  EditMenu()->Visible(false);
  if (::App()->PrevInstance()) {
    MsgBox("This application is already running!", 64, "Tarvenmoor");
    Quit(0);
  }
}

bool App::PrevInstance() {
  String name = ::App()->ExecutableFile()->Name();
  auto mutex = New<Mutex>(name);
  // Kept in the member on either outcome, so the lock object outlives this call and Event_Close
  // can find it.
  AppMutex = mutex;
  // TryEnter succeeds when the lock was free, hence the negation.
  return !mutex->TryEnter();
}

Ref<class App> App() { return _GetAppObject().As<class App>(); }

Ref<MenuItem> FileMenu() { return App()->MenuBar()->_Lookup("FileMenu").As<MenuItem>(); }

Ref<MenuItem> EditMenu() { return App()->MenuBar()->_Lookup("EditMenu").As<MenuItem>(); }
