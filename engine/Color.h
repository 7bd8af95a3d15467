#pragma once

#include <cstdint>

namespace vlnovec {

// A colour as the game stores it: red in the low byte, then green, then blue,
// the top byte zero.
using TColor = std::uint32_t;

constexpr TColor Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr std::uint8_t RedOf(TColor c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor c) { return (c >> 16) & 0xFF; }

inline constexpr TColor clBlack = Rgb(0, 0, 0);
inline constexpr TColor clWhite = Rgb(255, 255, 255);
// What a pixel read outside a bitmap gives; never equal to white.
inline constexpr TColor CLR_INVALID = 0xFFFFFFFF;

}  // namespace vlnovec
