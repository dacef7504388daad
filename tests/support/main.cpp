// Test entry: every test process gets a private network namespace (so the fixed
// port is its own), a private runtime folder, and a QApplication.
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

void WriteFile(const char* path, const std::string& text) {
  int fd = open(path, O_WRONLY);
  if (fd < 0) return;
  [[maybe_unused]] auto n = write(fd, text.data(), text.size());
  close(fd);
}

void BringUpLoopback() {
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  ifreq request{};
  std::strcpy(request.ifr_name, "lo");
  if (ioctl(fd, SIOCGIFFLAGS, &request) == 0) {
    request.ifr_flags |= IFF_UP | IFF_RUNNING;
    ioctl(fd, SIOCSIFFLAGS, &request);
  }
  close(fd);
}

void EnterPrivateNetwork() {
  uid_t uid = geteuid();
  gid_t gid = getegid();
  if (uid == 0 ? unshare(CLONE_NEWNET) == 0 : unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) {
    if (uid != 0) {
      WriteFile("/proc/self/setgroups", "deny");
      WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
      WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    BringUpLoopback();
  } else {
    std::perror("unshare (tests run in the shared network)");
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  bool listing = false;
  for (int i = 1; i < argc; ++i) listing |= std::strcmp(argv[i], "--gtest_list_tests") == 0;
  // A child that a test starts (on an X display of its own) stays in the test's network.
  if (!listing && !std::getenv("TARVENMOOR_IN_TEST_NETWORK")) EnterPrivateNetwork();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir runtimeDir;
  setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
