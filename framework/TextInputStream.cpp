/*
 * Reads a file through a POSIX descriptor, which the stream owns until Close or its destructor.
 */
#include "framework/TextInputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
IOException SystemError(const char* what) { return IOException(std::string(what) + ": " + std::strerror(errno)); }
}  // namespace

Ref<TextInputStream> TextInputStream::Open(const Ref<FolderItem>& file) {
  // O_NONBLOCK keeps the opening of a pipe from waiting for a writer.
  int fd = open(file->NativePath().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw SystemError("open");
  // The stream owns the descriptor before the checks, so a throw below closes it.
  auto stream = New<TextInputStream>(fd);
  struct stat info{};
  if (fstat(fd, &info) != 0) throw SystemError("stat");
  if (S_ISDIR(info.st_mode)) throw IOException("open: is a folder");
  return stream;
}

TextInputStream::~TextInputStream() { Close(); }

String TextInputStream::Read(int64_t count) {
  if (fd_ < 0) throw IOException("read: stream closed");
  std::string bytes(static_cast<size_t>(std::max<int64_t>(count, 0)), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = read(fd_, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    // A signal interrupted the read before data came: try again.
    if (n < 0 && errno == EINTR) continue;
    // Data that has not arrived yet (EAGAIN) also ends here.
    if (n < 0) throw SystemError("read");
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return String(std::move(bytes), encoding_);
}

void TextInputStream::Close() {
  if (fd_ >= 0) close(fd_);
  // The -1 makes a second Close do nothing and a later Read throw.
  fd_ = -1;
}
