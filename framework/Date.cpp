/*
 * Stores seconds since the epoch and converts to local time only for text.
 */
#include "framework/Date.h"

#include <cstdio>

Date::Date() : seconds_(std::time(nullptr)) {}

String CStr(const Ref<Date>& d) {
  std::time_t seconds = d->TotalSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  // tm_year counts from 1900 and tm_mon from 0.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return String(text);
}
