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

// Runs the current test again in a child process, with the given "NAME=value" entries
// added to the environment; the test fails when the child fails, with its output.
void RunTestInChild(const std::vector<std::string>& environment, int timeoutSeconds = 120);

// The name of the test that runs now, "Suite.Name".
std::string CurrentTestName();
