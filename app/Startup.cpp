/*
 * Carries the program from framework initialisation, which receives the start-up sequence as a
 * callback, into the event loop, and drops the module-level objects afterwards.
 */
#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypes1.h"
#include "app/MenuBar1.h"
#include "framework/Startup.h"
#include "window/PLC_Window.h"

namespace {
// The program uses no plug-ins.
const std::vector<PluginEntrypoint> PluginEntrypoints;
}  // namespace

void _Main() {
  try {
    _RuntimeSetExceptionHelper(_CallFunctionWithExceptionHandling);
    _RunFrameworkInitialization(_Startup);
    _RuntimeRun();
  } catch (...) {
    _UnhandledException(std::current_exception());
  }
}

void _Startup() {
  _RuntimeInitExternalClasses();
  _InitPluginEntrypoints(PluginEntrypoints);
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
  _MakeDefaultView();
}

void _InitFileTypes() { FileTypes1::_Initialize(); }

void _NewAppInstance() {
  auto app = New<class App>();
  app->Constructor();
  // The bar must be set before registration: registering raises Open at once, and its handler
  // looks up the File and Edit menus in this bar.
  app->MenuBar(MenuBar1());
  _RuntimeRegisterAppObject(app);
}

// The menu items act through the framework alone.
void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView() { PLC_Window(); }

void _ReleaseModuleObjects() {
  _ReleaseMenuBar1();
  FileTypes1::pSpecialAny = nullptr;
}
