#pragma once
// An item dropped on a control.

#include "framework/FolderItem.h"
#include "framework/Object.h"

class DragItem : public Object {
 public:
  explicit DragItem(Ref<::FolderItem> file) : file_(std::move(file)) {}

  // The dropped file; nil when the item is not a file (dropped text).
  Ref<::FolderItem> FolderItem() const { return file_; }

 private:
  Ref<::FolderItem> file_;
};
