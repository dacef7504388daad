// The main window on a real X display (Xvfb): every control draws legibly at the
// design size and after a resize, and the monitor fills in colour as a client
// connects and sends. Each test saves its pictures in its output folder.
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

#include "tests/support/MainWindow.h"
#include "tests/support/MonitorLines.h"
#include "tests/support/Peer.h"
#include "tests/support/Wait.h"
#include "tests/support/Xvfb.h"

namespace {

using WindowClass = class PLC_Window;
using Ink = std::function<bool(QColor)>;

bool Blue(QColor c) { return c.blue() > 170 && c.red() < 110 && c.green() < 110; }
bool Green(QColor c) { return c.green() > 80 && c.red() < 70 && c.blue() < 70; }
bool Dark(QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }
bool Grey(QColor c) {
  return std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12 && c.red() > 100 && c.red() < 200;
}

// The window as the display shows it once the picture is ready (a loaded machine paints
// late; after the deadline, the last picture), saved under the name.
QImage Shot(WindowClass& window, const std::string& name, const std::function<bool(const QImage&)>& ready) {
  QImage shot;
  WaitFor([&] {
    shot = window.Widget()->screen()->grabWindow(window.Widget()->winId()).toImage();
    return ready(shot);
  }, 10000);
  SaveScreenshot(window.Widget(), name);
  return shot;
}

// Pixels of the ink inside the control, as it stands on the window's picture.
int InkIn(const QImage& shot, WindowClass& window, const char* control, const Ink& ink) {
  QWidget* widget = window._ControlByName(control).As<RectControl>()->Widget();
  QRect area(widget->mapTo(window.Widget(), QPoint(0, 0)), widget->size());
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (shot.rect().contains(x, y) && ink(shot.pixelColor(x, y))) ++count;
  return count;
}

// The controls without enough ink of their colour on the picture.
std::string Undrawn(const QImage& shot, WindowClass& window) {
  struct Expected {
    const char* control;
    Ink ink;
  };
  const Expected expected[] = {{"CopyrightLabel", Grey},  {"LocalIPField", Blue},  {"LocalAddressLabel", Dark},
                               {"PortField", Blue},       {"PortLabel", Dark},     {"ClearButton", Dark},
                               {"SendButton", Dark},      {"BeepBox", Dark},       {"LifeBox", Dark},
                               {"TelegramBox", Grey},     {"DropFileArea", Grey}};
  std::string undrawn;
  for (const Expected& e : expected)
    if (InkIn(shot, window, e.control, e.ink) <= 15) undrawn += std::string(" ") + e.control;
  return undrawn;
}

QImage ShotOfEveryControl(WindowClass& window, const std::string& name) {
  return Shot(window, name, [&](const QImage& shot) { return Undrawn(shot, window).empty(); });
}

TEST(PLC_WindowOnX, DrawsEveryControlAtTheDesignSizeAndAfterAResize) {
  if (!OnXvfb()) return RunOnXvfb();
  MainWindowRig rig;
  WindowClass& window = *rig.window;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Widget()));
  QImage shot = ShotOfEveryControl(window, "design-size");
  EXPECT_EQ(window.ContentArea()->size(), QSize(600, 360));
  EXPECT_EQ(Undrawn(shot, window), "");

  QMainWindow* qt = window.Widget();
  qt->resize(qt->size() + QSize(240, 130));
  ASSERT_TRUE(WaitFor([&] { return window.PortField()->Left() == 533 + 240 && window.DropFileArea()->Top() == 272 + 130; }));
  shot = ShotOfEveryControl(window, "resized");
  EXPECT_EQ(Undrawn(shot, window), "");
}

TEST(PLC_WindowOnX, TheMonitorFillsInColourAsAClientConnectsAndSends) {
  if (!OnXvfb()) return RunOnXvfb();
  MainWindowRig rig;
  WindowClass& window = *rig.window;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Widget()));
  Peer client(8000);
  const std::string telegram = std::string(8, '1') + std::string(8, '2') + std::string(18, '3') + "xyTAIL";
  client.Send(telegram);
  ASSERT_EQ(client.Take(40).size(), 40u);
  ASSERT_TRUE(WaitFor([&] { return MonitorLineCount(window.TelegramBox()) == 5; }));
  QImage shot = Shot(window, "monitor", [&](const QImage& picture) {
    return InkIn(picture, window, "TelegramBox", Blue) > 50 && InkIn(picture, window, "TelegramBox", Green) > 50;
  });
  EXPECT_GT(InkIn(shot, window, "TelegramBox", Blue), 50);
  EXPECT_GT(InkIn(shot, window, "TelegramBox", Green), 50);
  EXPECT_GT(InkIn(shot, window, "TelegramBox", Dark), 50);
}

}  // namespace
