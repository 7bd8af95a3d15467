/*
 * Decodes a palette bitmap, with or without its file header, into one index per pixel. The header
 * fields come first, because they decide where the colour table lies, how many entries it has and
 * how long a pixel row is. The palette is then copied and the packed rows are unpacked top-down.
 * Whatever it rejects ends in a DibError, so no half-filled Dib is returned.
 */
#include "engine/Dib.h"

#include <cstdlib>
#include <string>

namespace vlnovec {
namespace {

// Puts the value together from little-endian bytes, so neither the host's byte order nor alignment
// matters. The caller must make sure that at + 3 lies within the data.
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
  return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
         std::uint32_t(d[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
  return std::uint16_t(d[at] | d[at + 1] << 8);
}

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr int kMaxSide = 16384;

}  // namespace

Dib ParseDib(std::span<const std::uint8_t> data) {
  std::size_t info = 0;
  std::size_t pixelsAt = 0;  // 0: right after the colour table
  if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') {
    if (data.size() < kFileHeaderSize) throw DibError("bitmap: file header cut short");
    info = kFileHeaderSize;
    pixelsAt = U32(data, 10);
  }
  if (data.size() < info + kInfoHeaderSize) throw DibError("bitmap: info header cut short");
  // Longer headers pass: the fields read below sit in the first 40 bytes, and the stated size is
  // used to find the colour table.
  if (U32(data, info) < kInfoHeaderSize) throw DibError("bitmap: unknown header");

  const std::int32_t width = std::int32_t(U32(data, info + 4));
  const std::int32_t rawHeight = std::int32_t(U32(data, info + 8));
  const int bitCount = U16(data, info + 14);
  const std::uint32_t compression = U32(data, info + 16);
  const std::uint32_t clrUsed = U32(data, info + 32);

  // Compared before any negation: -INT32_MIN does not exist.
  if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight > kMaxSide ||
      rawHeight < -kMaxSide)
    throw DibError("bitmap: bad size");
  if (bitCount != 1 && bitCount != 4 && bitCount != 8)
    throw DibError("bitmap: only 1, 4 and 8 bits per pixel are supported");
  if (compression != 0) throw DibError("bitmap: compressed bitmaps are not supported");

  const std::size_t maxColors = std::size_t(1) << bitCount;
  // Zero stands for a full table, so 16 colours at 4 bits per pixel.
  const std::size_t colors = clrUsed == 0 ? maxColors : clrUsed;
  if (colors > maxColors) throw DibError("bitmap: colour table too large");

  const std::size_t tableAt = info + U32(data, info);
  if (tableAt + colors * 4 > data.size()) throw DibError("bitmap: colour table cut short");

  Dib dib;
  dib.Width = width;
  dib.Height = std::abs(rawHeight);
  dib.BitCount = bitCount;
  dib.Palette.reserve(colors);
  for (std::size_t i = 0; i < colors; ++i) {
    const std::size_t at = tableAt + i * 4;
    // Entries are stored as blue, green, red and a fourth byte that is skipped.
    dib.Palette.push_back(Rgb(data[at + 2], data[at + 1], data[at]));
  }

  if (pixelsAt == 0) pixelsAt = tableAt + colors * 4;
  // Rows are padded to four bytes: 10 pixels at 4 bits make 40 bits, (40 + 31) / 32 = 2, so 8
  // bytes.
  const std::size_t stride = ((std::size_t(width) * bitCount + 31) / 32) * 4;
  // The first test must come first, or the unsigned subtraction would wrap. Dividing what is left
  // avoids a product of stride and height.
  if (pixelsAt > data.size() || (data.size() - pixelsAt) / stride < std::size_t(dib.Height))
    throw DibError("bitmap: pixel data cut short");

  const bool bottomUp = rawHeight > 0;
  const int perByte = 8 / bitCount;
  const int mask = (1 << bitCount) - 1;
  dib.Indices.resize(std::size_t(width) * dib.Height);
  for (int y = 0; y < dib.Height; ++y) {
    // A positive stored height means the bottom row comes first, so y = 0 reads row Height - 1.
    const std::size_t row = pixelsAt + std::size_t(bottomUp ? dib.Height - 1 - y : y) * stride;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t byte = data[row + std::size_t(x / perByte)];
      // The leftmost pixel has the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
      const int shift = 8 - bitCount * (x % perByte + 1);
      const std::uint8_t index = std::uint8_t((byte >> shift) & mask);
      // A table may be shorter than the bit depth allows. Refusing such indices here lets ColorAt
      // look up Palette unchecked.
      if (index >= colors) throw DibError("bitmap: pixel outside the colour table");
      dib.Indices[std::size_t(y) * width + x] = index;
    }
  }
  return dib;
}

}  // namespace vlnovec
