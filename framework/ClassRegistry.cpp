/*
 * Keeps the registered classes in one table, searched from front to back. Registration runs from
 * static initialisers of several files, whose order is not fixed, so the table is a function-local
 * static that fills itself with the framework's classes at the first use.
 */
#include "framework/ClassRegistry.h"

#include <algorithm>
#include <deque>

// The framework's own classes (FrameworkClasses.cpp).
std::vector<ClassInfo> FrameworkClasses();

namespace {
// References to entries stay valid as classes are added.
std::deque<ClassInfo> Initial() {
  std::vector<ClassInfo> own = FrameworkClasses();
  return std::deque<ClassInfo>(own.begin(), own.end());
}

std::deque<ClassInfo>& Classes() {
  static std::deque<ClassInfo> classes = Initial();
  return classes;
}
}  // namespace

bool RegisterClass(ClassInfo info) {
  Classes().push_back(std::move(info));
  return true;
}

const ClassInfo* FindClass(const String& fullName) {
  auto& classes = Classes();
  auto found = std::find_if(classes.begin(), classes.end(), [&](const ClassInfo& c) { return c.name == fullName; });
  return found == classes.end() ? nullptr : &*found;
}

// Compares exact types: an object of an unregistered subclass gives null even if its base is
// registered.
const ClassInfo* ClassOf(const Object& object) {
  std::type_index type = typeid(object);
  for (const ClassInfo& c : Classes())
    if (c.type == type) return &c;
  return nullptr;
}

const ClassMember* FindProperty(const Object& object, const String& name) {
  for (const ClassInfo& c : Classes()) {
    // True for base classes too, which is how inherited properties are found.
    if (!c.isInstance(object)) continue;
    for (const ClassMember& member : c.members)
      if (member.kind == ClassMember::Kind::Property && member.name == name) return &member;
  }
  return nullptr;
}
