/*
 * Holds the process-wide state of a Qt program in function-local statics and takes the program
 * from start-up to exit. _RuntimeInitialize must come first, because start-up, event loop and
 * window clean-up use the QApplication it creates. The exit status is shared: the event loop or an
 * early quit sets it, an unhandled exception overwrites it with 1, and _RuntimeShutdown returns it
 * after the tear-down.
 */
#include "framework/Startup.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "framework/Application.h"
#include "framework/Quit.h"
#include "framework/Runtime.h"

namespace {

std::unique_ptr<QApplication>& QtApplication() {
  static std::unique_ptr<QApplication> application;
  return application;
}

int& ExitStatus() {
  static int status = 0;
  return status;
}

ExceptionHelper& Helper() {
  static ExceptionHelper helper = _CallFunctionWithExceptionHandling;
  return helper;
}

std::vector<PluginEntrypoint>& Plugins() {
  static std::vector<PluginEntrypoint> table;
  return table;
}

// Deletes the windows that are still open, while the Qt application still exists.
void CloseWindows() {
  // Deleting one window can delete another; its QPointer then turns null, and deleting null does
  // nothing.
  QList<QPointer<QWidget>> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (!widget->parentWidget()) windows.append(widget);
  for (const auto& window : windows) delete window.data();
}

}  // namespace

void _RuntimeInitialize(int& argc, char** argv) {
  // QApplication keeps references to argc and argv, so both must outlive it.
  QtApplication() = std::make_unique<QApplication>(argc, argv);
}

int _RuntimeShutdown() {
  // The order matters: widgets must be gone before the QApplication is destroyed.
  _RuntimeReleaseAppObject();
  CloseWindows();
  QtApplication().reset();
  return ExitStatus();
}

std::exception_ptr _CallFunctionWithExceptionHandling(void (*function)(void*), void* argument) {
  try {
    function(argument);
  } catch (const RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

void _RuntimeSetExceptionHelper(ExceptionHelper helper) { Helper() = std::move(helper); }

void _RunFrameworkInitialization(const std::function<void()>& startup) {
  // Only Quit ends the program, so that its exit code is the process's.
  QApplication::setQuitOnLastWindowClosed(false);
  auto call = [](void* f) { (*static_cast<const std::function<void()>*>(f))(); };
  // The helper takes a plain void pointer, hence the const_cast; `call` restores the const, so the
  // function is not modified.
  if (auto escaped = Helper()(call, const_cast<std::function<void()>*>(&startup)))
    std::rethrow_exception(escaped);
  // What a Qt callback let escape during start-up ends it as well.
  runtime::RethrowPending();
}

void _RuntimeRun() {
  // A quit made before exec would not end the loop, so exec is skipped then: a quit with code 3
  // during start-up gives status 3.
  std::optional<int> early = _QuitRequested();
  ExitStatus() = early ? *early : QApplication::exec();
  runtime::Guarded([] {
    if (auto application = _GetAppObject()) application->Event_Close();
  });
  runtime::RethrowPending();
}

void _UnhandledException(std::exception_ptr exception) {
  // Rethrowing gives access to the exception's message; the pointer must not be null.
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Unhandled exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Unhandled exception\n");
  }
  ExitStatus() = 1;
}

void _RuntimeInitExternalClasses() {}

void _InitPluginEntrypoints(std::vector<PluginEntrypoint> table) { Plugins() = std::move(table); }

const std::vector<PluginEntrypoint>& _PluginEntrypoints() { return Plugins(); }
