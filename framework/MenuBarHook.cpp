#include "framework/MenuBarHook.h"

void AttachMenuBar(QMainWindow*) {}
