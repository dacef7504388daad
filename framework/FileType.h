#pragma once
// A file type, known to the framework once registered; controls name registered
// types to say which dropped files they accept.

#include <vector>

#include "framework/FolderItem.h"
#include "framework/Object.h"
#include "framework/Text.h"

class FileType : public Object {
 public:
  // The type that admits any item, whatever its name, extension or kind.
  static inline const String AnyName = "special/any";

  // Each setter first withdraws the type's registration, if it is registered.
  String Name() const { return name_; }
  void Name(const String& value);
  // Extensions separated by semicolons, such as ".txt;.csv".
  String Extensions() const { return extensions_; }
  void Extensions(const String& value);
  String MacType() const { return macType_; }
  void MacType(const String& value);
  String MacCreator() const { return macCreator_; }
  void MacCreator(const String& value);

  // The type as text: registers it when it is not registered yet and yields its name.
  String Operator_Convert();
  bool Registered() const;

  // Whether a dropped item is of this type.
  bool Admits(const FolderItem& item) const;

 private:
  void Withdraw();

  String name_, extensions_, macType_, macCreator_;
};

// The registered type of that name, or nil.
Ref<FileType> RegisteredFileType(const String& name);
// Every registered type, in the order of registration.
std::vector<Ref<FileType>> RegisteredFileTypes();
