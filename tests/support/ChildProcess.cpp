#include "tests/support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

constexpr const char* ChildMark = "TARVENMOOR_TEST_CHILD";
// The child stays in the test's private network (see main.cpp).
constexpr const char* SharedNetwork = "TARVENMOOR_IN_TEST_NETWORK";

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The parent's environment with the marks and the given entries in front.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& added) {
  std::vector<std::string> environment = {std::string(ChildMark) + "=1", std::string(SharedNetwork) + "=1"};
  environment.insert(environment.end(), added.begin(), added.end());
  size_t own = environment.size();
  for (char** variable = environ; *variable; ++variable) {
    std::string entry = *variable;
    bool replaced = false;
    for (size_t i = 0; i < own; ++i) replaced |= NameOf(environment[i]) == NameOf(entry);
    if (!replaced) environment.push_back(entry);
  }
  return environment;
}

// Everything the child writes, until it closes its end or the deadline passes.
bool ReadAll(int fd, std::string& out, int timeoutSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  char buffer[4096];
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return true;
    out.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

bool InTestChild() { return std::getenv(ChildMark) != nullptr; }

std::string CurrentTestName() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

ChildEnded RunTestChild(const std::vector<std::string>& added, int timeoutSeconds) {
  int out[2];
  if (pipe(out) != 0) return {-1, "pipe failed"};
  // Everything the child needs is made before the fork: it only calls exec.
  std::string filter = "--gtest_filter=" + CurrentTestName();
  std::vector<std::string> environment = ChildEnvironment(added);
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
  bool finished = ReadAll(out[0], output, timeoutSeconds);
  close(out[0]);
  if (!finished) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!finished) output += "\nthe child did not finish in " + std::to_string(timeoutSeconds) + " s";
  return {finished && WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

void RunTestInChild(const std::vector<std::string>& added, int timeoutSeconds) {
  ChildEnded ended = RunTestChild(added, timeoutSeconds);
  EXPECT_EQ(ended.status, 0) << "in the child:\n" << ended.output;
}
