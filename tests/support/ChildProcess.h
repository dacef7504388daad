#pragma once
// Running a test's body in a child process of its own: the same test executable, run
// again for just this test, in the test's private network, with variables added to its
// environment. For what must not touch the test process itself: another Qt platform,
// or process-wide state such as an application that has been asked to quit.
//
//   TEST(Suite, Name) {
//     if (!InTestChild()) return RunTestInChild({});
//     ... the body, in the child ...
//   }

#include <string>
#include <vector>

// True in the child process that runs a test's body.
bool InTestChild();

// How a child ended: its exit status (-1 when it did not finish or was killed) and
// everything it wrote on standard output and standard error.
struct ChildEnded {
  int status;
  std::string output;
};

// Runs the current test again in a child process, with the given "NAME=value" entries
// added to the environment, and tells how it ended.
ChildEnded RunTestChild(const std::vector<std::string>& environment, int timeoutSeconds = 120);

// The same, for a child that must pass: the test fails when the child fails, with its output.
void RunTestInChild(const std::vector<std::string>& environment, int timeoutSeconds = 120);

// The name of the test that runs now, "Suite.Name".
std::string CurrentTestName();
