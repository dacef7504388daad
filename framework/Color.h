/*
 * Holds one byte per channel, black by default, and compares channel by channel.
 */
#pragma once
// A 24-bit RGB colour.

#include <cstdint>

struct Color {
  uint8_t Red = 0, Green = 0, Blue = 0;
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color RGB(uint8_t red, uint8_t green, uint8_t blue) { return Color{red, green, blue}; }
