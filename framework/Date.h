#pragma once
// A date and time; a new one holds the current local date and time.

#include <ctime>

#include "framework/Object.h"
#include "framework/Text.h"

class Date : public Object {
 public:
  Date();
  std::time_t TotalSeconds() const { return seconds_; }

 private:
  std::time_t seconds_;
};

// The text form of a date: local time as "YYYY-MM-DD HH:MM:SS".
String CStr(const Ref<Date>& d);
