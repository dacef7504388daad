#pragma once
// One value of a design property list: an Int32, a Boolean, a String or a Color.

#include <cstdint>
#include <variant>

#include "framework/Color.h"
#include "framework/Text.h"

class DesignValue {
 public:
  using Variant = std::variant<int32_t, bool, String, Color>;

  DesignValue(int32_t value) : value_(value) {}
  DesignValue(bool value) : value_(value) {}
  DesignValue(const char* value) : value_(String(value)) {}
  DesignValue(String value) : value_(std::move(value)) {}
  DesignValue(Color value) : value_(value) {}

  const Variant& Get() const { return value_; }
  bool operator==(const DesignValue&) const = default;

 private:
  Variant value_;
};
