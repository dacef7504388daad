// The process: framework up, the program, its own objects released, framework down.
#include "app/Startup.h"
#include "framework/Startup.h"

int main(int argc, char** argv) {
  _RuntimeInitialize(argc, argv);
  _Main();
  _ReleaseModuleObjects();
  return _RuntimeShutdown();
}
