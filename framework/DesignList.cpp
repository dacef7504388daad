/*
 * Turns design values into a byte string and applies such a string to an object. Writing takes the
 * type from the value itself; reading takes it from the class registry, since the list holds no
 * type marks. All entries are read and checked before the first setter runs.
 */
#include "framework/DesignList.h"

#include <utility>
#include <vector>

#include "framework/ClassRegistry.h"

namespace {

void PutInt32(String& list, uint32_t value) {
  // Highest byte first: 258 becomes 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) list.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutValue(String& list, const DesignValue::Variant& value) {
  if (auto* number = std::get_if<int32_t>(&value)) return PutInt32(list, static_cast<uint32_t>(*number));
  if (auto* flag = std::get_if<bool>(&value)) return list.push_back(*flag ? 1 : 0);
  if (auto* text = std::get_if<String>(&value)) {
    // Counts bytes, not characters: a letter that takes two bytes in UTF-8 adds 2.
    PutInt32(list, static_cast<uint32_t>(text->size()));
    list.append(*text);
    return;
  }
  const Color& color = std::get<Color>(value);
  for (uint8_t part : {color.Red, color.Green, color.Blue}) list.push_back(static_cast<char>(part));
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Reads one list from its start to its end, never past it.
class Reader {
 public:
  Reader(const Object& object, const String& list) : object_(object), list_(list) {}

  bool AtEnd() const { return at_ == list_.size(); }

  std::pair<const ClassMember*, DesignValue> Entry() {
    size_t start = at_;
    String name = Name();
    const ClassMember* property = FindProperty(object_, name);
    // An unknown name cannot be skipped, because only the property's type tells how long its value
    // is.
    if (!property) Fail("unknown property \"" + name + "\"", start);
    if (!property->set) Fail("property \"" + name + "\" cannot be set by a design list", start);
    return {property, Value(name, property->type)};
  }

 private:
  String Name() {
    size_t start = at_;
    while (at_ < list_.size() && IsAsciiLetter(list_[at_])) ++at_;
    // A blank must follow the name, so reaching the end here means the entry is incomplete.
    if (at_ == list_.size()) Fail("entry cut short in its name", start);
    if (at_ == start || list_[at_] != ' ') Fail("malformed property name", start);
    String name(list_.substr(start, at_ - start), TextEncoding::ASCII);
    // Steps over the blank, to the first byte of the value.
    ++at_;
    return name;
  }

  DesignValue Value(const String& name, const String& type) {
    // These names must match the type names ClassBuilder gives its settable properties.
    if (type == "Int32") return static_cast<int32_t>(Int32(name));
    if (type == "Boolean") return Boolean(name);
    if (type == "String") return Text(name);
    if (type == "Color") {
      std::string rgb = Bytes(name, 3);
      return RGB(static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2]));
    }
    Fail("property \"" + name + "\" has the type " + type + ", which a design list cannot carry", at_);
  }

  uint32_t Int32(const String& name) {
    uint32_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bits. Bytes
    // 0, 0, 1, 2 give 0, 0, 1 and then 258.
    for (char byte : Bytes(name, 4)) value = (value << 8) | static_cast<uint8_t>(byte);
    return value;
  }

  bool Boolean(const String& name) {
    size_t start = at_;
    char byte = Bytes(name, 1)[0];
    if (byte != 0 && byte != 1) Fail("value of \"" + name + "\" is not a Boolean", start);
    return byte == 1;
  }

  String Text(const String& name) {
    uint32_t count = Int32(name);
    return String(Bytes(name, count), TextEncoding::UTF8);
  }

  std::string Bytes(const String& name, size_t count) {
    // Compares with the bytes left, which cannot go below zero as at_ never passes the end; a huge
    // count therefore fails here before anything is copied.
    if (list_.size() - at_ < count) Fail("value of \"" + name + "\" cut short", at_);
    std::string bytes = list_.substr(at_, count);
    at_ += count;
    return bytes;
  }

  [[noreturn]] static void Fail(const String& what, size_t at) {
    throw DesignListException("design list: " + what + " at byte " + String(std::to_string(at)));
  }

  // Both are references, so the object and the list must outlive the reader.
  const Object& object_;
  const std::string& list_;
  size_t at_ = 0;
};

}  // namespace

String DesignList(std::initializer_list<DesignEntry> entries) {
  String list;
  for (const DesignEntry& entry : entries) {
    list.append(entry.name);
    list.push_back(' ');
    PutValue(list, entry.value.Get());
  }
  return list;
}

void _SetProperties(const Ref<Object>& object, const String& list) {
  Object& target = *object;
  Reader reader(target, list);
  std::vector<std::pair<const ClassMember*, DesignValue>> entries;
  while (!reader.AtEnd()) entries.push_back(reader.Entry());
  // A property named twice is set twice, and the later value stands.
  for (const auto& [property, value] : entries) property->set(target, value);
}
