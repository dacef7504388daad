#include "framework/Mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error = errno) {
  throw IOException("Mutex: " + what + " " + path + ": " + std::strerror(error));
}

// A folder of this user alone, made when missing.
std::string PrivateFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/mutex-" + std::to_string(geteuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Fail("cannot make", folder);
  struct stat info{};
  if (lstat(folder.c_str(), &info) != 0) Fail("cannot read", folder);
  if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0)
    Fail("not a private folder:", folder, EPERM);
  return folder;
}

std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat info{};
  if (runtime && *runtime == '/' && stat(runtime, &info) == 0 && S_ISDIR(info.st_mode)) return runtime;
  return PrivateFolder();
}

// Only "/" could lead out of the folder; control characters are escaped because a zero
// byte would cut the name, and "%" so that distinct names stay distinct.
std::string Escaped(const std::string& name) {
  std::string escaped;
  for (unsigned char c : name) {
    if (c == '/' || c == '%' || c < 0x20) {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", c);
      escaped += code;
    } else {
      escaped += static_cast<char>(c);
    }
  }
  return escaped;
}

}  // namespace

String _MutexLockPath(const String& name) {
  // The suffix keeps "." and ".." from naming folders.
  return RuntimeFolder() + "/" + Escaped(name) + ".mutex";
}

Mutex::Mutex(const String& name) : name_(name) {}

Mutex::~Mutex() {
  if (fd_ >= 0) close(fd_);
}

bool Mutex::TryEnter() {
  if (held_) return true;
  if (fd_ < 0) {
    path_ = _MutexLockPath(name_);
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) Fail("cannot open", path_);
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return held_ = true;
  if (errno == EWOULDBLOCK) return false;
  Fail("cannot lock", path_);
}

void Mutex::Leave() {
  if (!held_) return;
  flock(fd_, LOCK_UN);
  held_ = false;
}
