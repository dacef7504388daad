#pragma once
// A reference to an item of the file system: a file, a folder or anything else that
// has a path. The item need not exist.

#include <cstdint>

#include "framework/Object.h"
#include "framework/Text.h"

class FolderItem : public Object {
 public:
  explicit FolderItem(String path);

  // The item's own name, without its folder.
  String Name() const;
  // The file's length in bytes; 0 for anything that is not an existing regular file.
  uint64_t Length() const;
  bool Exists() const;
  bool Directory() const;
  String NativePath() const { return path_; }

 private:
  String path_;
};
