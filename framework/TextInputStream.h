#pragma once
// A text file opened for reading.

#include <cstdint>

#include "framework/FolderItem.h"
#include "framework/Object.h"
#include "framework/Text.h"

class TextInputStream : public Object {
 public:
  // Opens the file for reading; raises IOException when it cannot be opened, among
  // them a folder. Opening never waits: a pipe without writer or a device opens at once.
  static Ref<TextInputStream> Open(const Ref<FolderItem>& file);

  ~TextInputStream() override;

  // The encoding that read text is tagged with; none until set.
  TextEncoding Encoding() const { return encoding_; }
  void Encoding(TextEncoding value) { encoding_ = value; }

  // At most `count` bytes from the current position on, fewer at the end of the file.
  // Never waits for data that has not arrived: that is a read error. A read error
  // raises IOException.
  String Read(int64_t count);

  void Close();

  explicit TextInputStream(int fd) : fd_(fd) {}

 private:
  int fd_;
  TextEncoding encoding_ = TextEncoding::None;
};
