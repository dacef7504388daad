#pragma once
// The framework's class system: every class is registered once, when the process
// starts, under its full name with its members, their types and their scopes, so that
// classes and members can be found by name. Design property lists find the type and
// the setter of each property here.

#include <functional>
#include <typeindex>
#include <vector>

#include "framework/DesignValue.h"
#include "framework/Object.h"
#include "framework/Text.h"

enum class Scope { Public, Protected, Private };

struct ClassMember {
  enum class Kind { Method, Property };
  String name;
  Kind kind = Kind::Method;
  String type;                   // a property's type; a method's result, empty for none
  std::vector<String> arguments;  // a method's argument types
  Scope scope = Scope::Public;
  bool hidden = false;
  // Sets the property from a design value of its type; empty when a design list cannot.
  std::function<void(Object&, const DesignValue&)> set;
};

struct ClassInfo {
  String name;  // the full name, such as "PLC_Window.PLC_Window"
  String base;
  std::type_index type = typeid(void);
  std::function<bool(const Object&)> isInstance;
  std::vector<ClassMember> members;
};

// Registers a class; the framework's own come first, the system's after them.
bool RegisterClass(ClassInfo info);
// The class of that full name, or null.
const ClassInfo* FindClass(const String& fullName);
// The registered class of exactly the object's own class, or null.
const ClassInfo* ClassOf(const Object& object);
// The property of that name in the object's class or one of its bases, or null.
const ClassMember* FindProperty(const Object& object, const String& name);

// Builds a class's entry: its members in the order given.
template <class C>
class ClassBuilder {
 public:
  ClassBuilder(String name, String base) {
    info_.name = std::move(name);
    info_.base = std::move(base);
    info_.type = typeid(C);
    info_.isInstance = [](const Object& object) { return dynamic_cast<const C*>(&object) != nullptr; };
  }

  ClassBuilder& Method(String name, String result = String(), std::vector<String> arguments = {},
                       bool hidden = false) {
    info_.members.push_back({std::move(name), ClassMember::Kind::Method, std::move(result), std::move(arguments),
                             Scope::Public, hidden, nullptr});
    return *this;
  }
  ClassBuilder& Hidden(String name, String result = String(), std::vector<String> arguments = {}) {
    return Method(std::move(name), std::move(result), std::move(arguments), true);
  }
  // A property that no design list sets.
  ClassBuilder& Property(String name, String type, Scope scope) {
    info_.members.push_back({std::move(name), ClassMember::Kind::Property, std::move(type), {}, scope, false, nullptr});
    return *this;
  }

  // Public properties that design lists set, one per value type.
  ClassBuilder& Int32(const char* name, void (C::*set)(int32_t)) { return Settable<int32_t>(name, "Int32", set); }
  ClassBuilder& Boolean(const char* name, void (C::*set)(bool)) { return Settable<bool>(name, "Boolean", set); }
  ClassBuilder& Text(const char* name, void (C::*set)(const String&)) {
    return Settable<String>(name, "String", set);
  }
  ClassBuilder& Colour(const char* name, void (C::*set)(Color)) { return Settable<Color>(name, "Color", set); }

  operator ClassInfo() const { return info_; }

 private:
  template <class V, class Setter>
  ClassBuilder& Settable(const char* name, const char* type, Setter set) {
    auto apply = [set](Object& object, const DesignValue& value) {
      (dynamic_cast<C&>(object).*set)(std::get<V>(value.Get()));
    };
    info_.members.push_back({name, ClassMember::Kind::Property, type, {}, Scope::Public, false, apply});
    return *this;
  }

  ClassInfo info_;
};
