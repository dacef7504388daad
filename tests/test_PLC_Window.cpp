// The main window as the program builds and opens it, on the offscreen platform.
#include <gtest/gtest.h>

#include "tests/support/MainWindow.h"
#include "tests/support/Wait.h"

namespace {

class PLC_WindowTest : public testing::Test {
 protected:
  MainWindowRig rig;
  class PLC_Window& window = *rig.window;
};

TEST_F(PLC_WindowTest, HoldsTheTwelveControls) {
  EXPECT_EQ(window.ControlCount(), 12);
}

}  // namespace
