#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/Color.h"

namespace vlnovec {

// An uncompressed palette bitmap (1, 4 or 8 bits per pixel) decoded from a BMP
// file or a bare device-independent bitmap.
struct Dib {
  int Width = 0;
  int Height = 0;
  int BitCount = 0;
  std::vector<TColor> Palette;
  std::vector<std::uint8_t> Indices;  // one byte per pixel, rows top-down

  std::uint8_t Index(int x, int y) const { return Indices[std::size_t(y) * Width + x]; }
  TColor ColorAt(int x, int y) const { return Palette[Index(x, y)]; }
};

class DibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws DibError, naming what is wrong, for anything it cannot read safely.
Dib ParseDib(std::span<const std::uint8_t> data);

}  // namespace vlnovec
