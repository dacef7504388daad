#include "tests/support/Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* ChildMark = "TARVENMOOR_ON_XVFB";
// The child stays in the test's private network, where the display's socket is.
constexpr const char* SharedNetwork = "TARVENMOOR_IN_TEST_NETWORK";

// Reads what the fd gives until the deadline or its end; false on timeout.
bool ReadUntil(int fd, std::string& out, std::chrono::steady_clock::time_point deadline, char stopAt = '\0') {
  char buffer[4096];
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return true;
    out.append(buffer, static_cast<size_t>(n));
    if (stopAt && out.find(stopAt) != std::string::npos) return true;
  }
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

std::string CurrentTestName() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

Xvfb::Xvfb() {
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
  std::string number;
  bool told = pid_ > 0 && ReadUntil(fds[0], number, std::chrono::steady_clock::now() + std::chrono::seconds(20), '\n');
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (told && !number.empty()) {
    display_ = ":" + number;
  } else {
    Stop(pid_);
    pid_ = -1;
  }
}

Xvfb::~Xvfb() { Stop(pid_); }

bool OnXvfb() { return std::getenv(ChildMark) != nullptr; }

void RunOnXvfb(int timeoutSeconds) {
  Xvfb server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  std::string filter = "--gtest_filter=" + CurrentTestName();
  std::vector<std::string> environment = {std::string(ChildMark) + "=1", std::string(SharedNetwork) + "=1",
                                          "QT_QPA_PLATFORM=xcb", "DISPLAY=" + server.Display()};
  for (char** variable = environ; *variable; ++variable) {
    std::string entry = *variable;
    std::string name = entry.substr(0, entry.find('='));
    if (name != ChildMark && name != SharedNetwork && name != "QT_QPA_PLATFORM" && name != "DISPLAY")
      environment.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>("test"), filter.data(), nullptr};
  pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    execve("/proc/self/exe", argv, envp.data());
    _exit(127);
  }
  close(out[1]);
  std::string output;
  bool finished = ReadUntil(out[0], output, std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds));
  close(out[0]);
  if (!finished) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(finished) << "the test did not finish on the display in " << timeoutSeconds << " s";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "on " << server.Display() << ":\n" << output;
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
