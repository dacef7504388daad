/*
 * Asks the file system anew on each query, following symbolic links, so answers track the disk and
 * a failed stat reads as missing, zero length or no folder.
 */
#include "framework/FolderItem.h"

#include <sys/stat.h>

namespace {
bool Stat(const String& path, struct stat& info) { return stat(path.c_str(), &info) == 0; }
}  // namespace

FolderItem::FolderItem(String path) : path_(std::move(path)) {}

String FolderItem::Name() const {
  std::string_view path = path_;
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  // "/a/b/" has become "/a/b" here and yields "b"; "/" alone stays "/".
  size_t slash = path.rfind('/');
  if (slash != std::string_view::npos && path.size() > 1) path.remove_prefix(slash + 1);
  return String(path, path_.Encoding());
}

uint64_t FolderItem::Length() const {
  struct stat info{};
  if (!Stat(path_, info) || !S_ISREG(info.st_mode)) return 0;
  return static_cast<uint64_t>(info.st_size);
}

bool FolderItem::Exists() const {
  struct stat info{};
  return Stat(path_, info);
}

bool FolderItem::Directory() const {
  struct stat info{};
  return Stat(path_, info) && S_ISDIR(info.st_mode);
}
