// The named lock: one holder at a time, shared between processes, gone with its holder.
#include "framework/Mutex.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

namespace {

// These tests check the lock between objects of one process, between processes, and in the files
// that carry it. FreeNow tries the lock with a temporary Mutex whose destruction gives it back, so
// a probe leaves nothing held. HolderProcess keeps the lock in a forked child until the test kills
// it. _MutexLockPath turns a name into a path from the environment at the time of the call, which
// is why the fallback tests set their variables first.
bool FreeNow(const String& name) {
  Mutex probe(name);
  return probe.TryEnter();
}

// A child process that takes the lock, says so on a pipe and waits to be killed.
pid_t HolderProcess(const String& name) {
  // The parent blocks in read until the child has tried the lock, so the caller never probes too
  // early.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    Mutex mutex(name);
    char held = mutex.TryEnter() ? 'y' : 'n';
    [[maybe_unused]] auto n = write(ready[1], &held, 1);
    pause();
    // Leaves without the exit handlers, which the child inherited from the test program.
    _exit(0);
  }
  char held = 0;
  [[maybe_unused]] auto n = read(ready[0], &held, 1);
  close(ready[0]);
  close(ready[1]);
  return held == 'y' ? pid : -1;
}

}  // namespace

TEST(Mutex, OneHolderAtATimeUntilItLeaves) {
  Mutex first("tarvenmoor"), second("tarvenmoor");
  EXPECT_TRUE(first.TryEnter());
  EXPECT_TRUE(first.TryEnter());  // the holder asks again
  EXPECT_FALSE(second.TryEnter());
  second.Leave();  // not held by it: releases nothing
  EXPECT_FALSE(FreeNow("tarvenmoor"));
  first.Leave();
  EXPECT_TRUE(second.TryEnter());
  // The second object still holds "tarvenmoor" here, so another name is shown to be a separate
  // lock.
  EXPECT_TRUE(FreeNow("other name"));
}

TEST(Mutex, EndsWithItsObject) {
  auto mutex = New<Mutex>("tarvenmoor");
  ASSERT_TRUE(mutex->TryEnter());
  // Drops the only reference, so the object is destroyed without a call to Leave.
  mutex.Reset();
  EXPECT_TRUE(FreeNow("tarvenmoor"));
}

TEST(Mutex, SharedWithOtherProcessesAndEndsWhenTheHolderIsKilled) {
  pid_t holder = HolderProcess("tarvenmoor");
  ASSERT_GT(holder, 0);
  EXPECT_FALSE(FreeNow("tarvenmoor"));
  kill(holder, SIGKILL);
  // kill only sends the signal; waitpid returns once the child has ended and its descriptors are
  // closed, so the probe cannot come too soon.
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(FreeNow("tarvenmoor"));
}

TEST(Mutex, EveryNameIsOneFileInsideTheRuntimeFolder) {
  // The variable must be set for this test, since std::string cannot be built from a null pointer.
  std::string folder = std::getenv("XDG_RUNTIME_DIR");
  const char* names[] = {"", ".", "..", "../escape", "a/b", "a%2Fb", "/etc/passwd", "tab\there", "tarvenmoor"};
  std::set<std::string> paths;
  for (const char* name : names) {
    std::string path = _MutexLockPath(name);
    EXPECT_EQ(path.rfind(folder + "/", 0), 0u) << name;
    // No slash may follow the one behind the folder, so the file lies directly in it and not in a
    // subfolder.
    EXPECT_EQ(path.find('/', folder.size() + 1), std::string::npos) << name;
    paths.insert(path);
    Mutex mutex(name);
    EXPECT_TRUE(mutex.TryEnter()) << name;
  }
  // A set drops duplicates, so equal sizes mean that no two names share a file. "a/b" and "a%2Fb"
  // would meet if a slash were escaped but the percent sign were not.
  EXPECT_EQ(paths.size(), std::size(names));
  EXPECT_EQ(_MutexLockPath("tarvenmoor"), folder + "/tarvenmoor.mutex");
}

TEST(Mutex, WithoutRuntimeFolderUsesAPrivateFolderOfTheUser) {
  QTemporaryDir tmp;
  setenv("TMPDIR", tmp.path().toUtf8().constData(), 1);
  setenv("XDG_RUNTIME_DIR", (tmp.path() + "/missing").toUtf8().constData(), 1);
  std::string folder = tmp.path().toStdString() + "/mutex-" + std::to_string(geteuid());
  EXPECT_EQ(_MutexLockPath("tarvenmoor"), folder + "/tarvenmoor.mutex");
  struct stat info{};
  // No Mutex exists yet: asking for the path was enough to create the folder.
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  Mutex first("tarvenmoor"), second("tarvenmoor");
  EXPECT_TRUE(first.TryEnter());
  EXPECT_FALSE(second.TryEnter());
}

TEST(Mutex, RefusesAFallbackFolderThatOthersCanReach) {
  QTemporaryDir tmp;
  setenv("TMPDIR", tmp.path().toUtf8().constData(), 1);
  unsetenv("XDG_RUNTIME_DIR");
  std::string folder = tmp.path().toStdString() + "/mutex-" + std::to_string(geteuid());
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  // The umask takes bits away from the mode given to mkdir; chmod sets exactly 0777.
  chmod(folder.c_str(), 0777);
  Mutex mutex("tarvenmoor");
  EXPECT_THROW(mutex.TryEnter(), IOException);
}
