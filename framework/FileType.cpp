/*
 * Keeps one process-wide list of file types and decides by name whether a dropped item fits a
 * type. Converting a type to text puts it on the list; each setter takes it off before changing a
 * field, so a changed type can be looked up again only after another conversion.
 */
#include "framework/FileType.h"

#include <algorithm>

namespace {

std::vector<Ref<FileType>>& Registry() {
  static std::vector<Ref<FileType>> registry;
  return registry;
}

// Compares byte by byte, so case counts: "A.TXT" does not end with ".txt".
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void FileType::Name(const String& value) {
  Withdraw();
  name_ = value;
}

void FileType::Extensions(const String& value) {
  Withdraw();
  extensions_ = value;
}

void FileType::MacType(const String& value) {
  Withdraw();
  macType_ = value;
}

void FileType::MacCreator(const String& value) {
  Withdraw();
  macCreator_ = value;
}

String FileType::Operator_Convert() {
  if (!Registered()) Registry().push_back(RefTo(this));
  return name_;
}

bool FileType::Registered() const {
  auto& registry = Registry();
  return std::any_of(registry.begin(), registry.end(), [this](const Ref<FileType>& t) { return t.Get() == this; });
}

void FileType::Withdraw() {
  std::erase_if(Registry(), [this](const Ref<FileType>& t) { return t.Get() == this; });
}

bool FileType::Admits(const FolderItem& item) const {
  if (name_ == AnyName) return true;
  std::string name = item.Name();
  size_t from = 0;
  // For ".txt;.csv" the pieces start at 0 and 5; the last search finds no semicolon, end becomes
  // 9, and from = 10 ends the loop. Empty pieces are skipped, since they would match every name.
  while (from <= extensions_.size()) {
    size_t end = std::min(extensions_.find(';', from), extensions_.size());
    std::string extension = extensions_.substr(from, end - from);
    if (!extension.empty() && EndsWith(name, extension)) return true;
    from = end + 1;
  }
  return false;
}

Ref<FileType> RegisteredFileType(const String& name) {
  for (const auto& type : Registry())
    if (type->Name() == name) return type;
  return nullptr;
}

std::vector<Ref<FileType>> RegisteredFileTypes() { return Registry(); }
