#include "framework/Quit.h"

#include <QCoreApplication>

void Quit(int exitCode) { QCoreApplication::exit(exitCode); }
