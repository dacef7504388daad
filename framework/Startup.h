#pragma once
// The process around the program: the framework's start-up, its event loop and its
// shut-down, and the report of exceptions that nothing handled.

#include <exception>
#include <functional>
#include <vector>

#include "framework/Text.h"

// Brings the framework up for the process (its first step).
void _RuntimeInitialize(int& argc, char** argv);
// Brings the framework down and gives the process's exit status (its last step).
int _RuntimeShutdown();

// Calls function(argument) and returns the RuntimeException that escaped the call, or
// null when none did. Any other exception passes on.
std::exception_ptr _CallFunctionWithExceptionHandling(void (*function)(void*), void* argument);
using ExceptionHelper = std::function<std::exception_ptr(void (*)(void*), void*)>;
// The function through which the framework calls the program's start-up.
void _RuntimeSetExceptionHelper(ExceptionHelper helper);

// The framework's initialisation; the program's start-up runs as part of it.
void _RunFrameworkInitialization(const std::function<void()>& startup);
// Runs the event loop until the application quits, then raises the application's Close
// event. An exception that escaped into the loop is rethrown here.
void _RuntimeRun();
// Reports an exception that nothing handled on standard error; the exit status is then 1.
void _UnhandledException(std::exception_ptr exception);

// The framework has no external classes to initialise.
void _RuntimeInitExternalClasses();

struct PluginEntrypoint {
  String name;
  void (*entry)();
};
// Installs the program's table of plug-in entry points.
void _InitPluginEntrypoints(std::vector<PluginEntrypoint> table);
const std::vector<PluginEntrypoint>& _PluginEntrypoints();
