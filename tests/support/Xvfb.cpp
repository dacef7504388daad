#include "tests/support/Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace {

// The display number that Xvfb writes once it is ready.
std::string ReadDisplayNumber(int fd, int timeoutMs) {
  std::string number;
  char c;
  pollfd p{fd, POLLIN, 0};
  while (poll(&p, 1, timeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') number.push_back(c);
  return c == '\n' ? number : std::string();
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(20000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

// Servers started at the same moment share Xvfb's keymap cache, and now and then one
// fails to start on a loaded machine: it is tried again.
Xvfb::Xvfb() {
  for (int attempt = 0; attempt < 3 && display_.empty(); ++attempt) Start();
}

void Xvfb::Start() {
  int fds[2];
  if (pipe(fds) != 0) return;
  // Everything the child needs is made before the fork: it only calls exec.
  std::string fd = std::to_string(fds[1]);
  int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-nolisten", "unix", "-nolock", "-screen",
           "0", "1280x1024x24", "-dpi", "96", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(devNull);
  close(fds[1]);
  std::string number = pid_ > 0 ? ReadDisplayNumber(fds[0], 20000) : std::string();
  close(fds[0]);
  if (number.empty()) {
    Stop(pid_);
    pid_ = -1;
    return;
  }
  display_ = ":" + number;
}

Xvfb::~Xvfb() { Stop(pid_); }

bool OnXvfb() { return InTestChild() && std::getenv("DISPLAY"); }

void RunOnXvfb(int timeoutSeconds) {
  Xvfb server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  RunTestInChild({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + server.Display()}, timeoutSeconds);
}

std::string TestOutputDir() {
  QString dir = QDir::current().filePath(QString::fromStdString("test-output/" + CurrentTestName()));
  QDir().mkpath(dir);
  return dir.toStdString();
}

std::string SaveScreenshot(QWidget* window, const std::string& name) {
  QPixmap picture = window->screen()->grabWindow(window->winId());
  std::string path = TestOutputDir() + "/" + name + ".png";
  picture.save(QString::fromStdString(path));
  return path;
}
