#pragma once
// A real X display for tests: Debian's Xvfb, and a test's body run in a child process
// on Qt's xcb platform with that display. (The test process itself runs Qt on the
// offscreen platform.)
//
//   TEST(Suite, Name) {
//     if (!OnXvfb()) return RunOnXvfb();
//     ... the body, on the real display ...
//   }

#include <string>
#include <sys/types.h>

class QWidget;

// Xvfb, stopped when the object goes. It listens only on an abstract socket, which
// belongs to the test's private network namespace: the servers of tests that run at
// the same time never meet, and nothing is left in /tmp.
class Xvfb {
 public:
  Xvfb();
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool Running() const { return !display_.empty(); }
  // Such as ":0"; empty when the server did not start.
  const std::string& Display() const { return display_; }

 private:
  void Start();

  pid_t pid_ = -1;
  std::string display_;
};

// True in the child process that runs a test's body on the X display.
bool OnXvfb();

// In the test process: starts Xvfb and runs the current test again in a child process
// on xcb with that display; the test fails when the child fails, with its output.
void RunOnXvfb(int timeoutSeconds = 120);

// The current test's output folder, test-output/<Suite>.<Name> under the working
// folder; made when first asked for.
std::string TestOutputDir();

// Saves the window as the display shows it, as <name>.png in the test's output folder;
// returns the file's path.
std::string SaveScreenshot(QWidget* window, const std::string& name);
