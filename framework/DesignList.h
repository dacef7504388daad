#pragma once
// Design property lists: the design values of one object in one string, set on the
// object by property name.
//
// The list is a run of entries with nothing before, between or after them. An entry is
// the property's name in ASCII letters, one blank, then the value, whose type is the
// type of that property in the object's class:
//   Int32    4 bytes, big-endian, two's complement
//   Boolean  1 byte: 0 or 1
//   String   a 4-byte big-endian count of bytes, then that many bytes of UTF-8 text
//   Color    3 bytes: red, green, blue

#include <initializer_list>

#include "framework/DesignValue.h"
#include "framework/Object.h"
#include "framework/Text.h"

struct DesignEntry {
  const char* name;
  DesignValue value;
};

// The list of the entries, in their order, each value in the form of its own type.
String DesignList(std::initializer_list<DesignEntry> entries);

// A list that names a property the object's class lacks, or that a design list cannot
// set, or whose value is malformed or cut short.
class DesignListException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

// Sets every property named in the list on the object to the entry's value, in list
// order. The whole list is read first: a list that fails is applied not at all.
void _SetProperties(const Ref<Object>& object, const String& list);
