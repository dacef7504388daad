#pragma once
// Gives a window its menu bar (framework-internal); Window.Constructor calls it once
// the window has been built.

class QMainWindow;

void AttachMenuBar(QMainWindow* window);
