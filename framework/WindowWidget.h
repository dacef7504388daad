#pragma once
// The Qt window under Window (framework-internal). Once the window has been
// constructed, the open Qt window keeps its Window alive; destroying the Qt window
// releases the controls and then the Window.

#include <QMainWindow>

#include "framework/Window.h"

class WindowWidget : public QMainWindow {
 public:
  explicit WindowWidget(Window* owner);
  ~WindowWidget() override;

  Ref<Window> keep;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  friend class Window;
  Window* owner_;
};
