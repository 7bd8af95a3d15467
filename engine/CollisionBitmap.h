#pragma once

#include <cstdint>
#include <vector>

#include "engine/Arena.h"
#include "engine/Color.h"
#include "engine/Surface.h"

namespace vlnovec {

struct Dib;

// The one-bit map the worms collide with: black is free, white is wall or
// trail. Reads are the game's hottest operation, so Pixel is a bounds check and
// a bit test, inline.
class CollisionBitmap final : public ISurface {
 public:
  static constexpr int kWidth = kArenaWidth;
  static constexpr int kHeight = kArenaHeight;

  CollisionBitmap();

  // Throws DibError unless the picture is 800 x 600.
  static CollisionBitmap FromDib(const Dib& dib);

  // Replaces the pixels with those of another map; pen and brush stay.
  void LoadPixels(const CollisionBitmap& source) { bits_ = source.bits_; }

  TColor Pixel(int x, int y) const {
    if (!Inside(x, y)) return CLR_INVALID;
    return WhiteInside(x, y) ? clWhite : clBlack;
  }
  static bool Inside(int x, int y) {
    return unsigned(x) < unsigned(kWidth) && unsigned(y) < unsigned(kHeight);
  }
  // For callers that know (x, y) is Inside: the bit alone, found by its
  // place in the whole map, y * kWidth + x (rows are whole bytes).
  bool WhiteInside(int x, int y) const { return WhiteAtBit(y * kWidth + x); }
  bool WhiteAtBit(int bitIndex) const {
    return (bits_[std::size_t(bitIndex >> 3)] >> (7 - (bitIndex & 7))) & 1;
  }
  bool operator==(const CollisionBitmap& other) const { return bits_ == other.bits_; }

  void SetPenColor(TColor color) override { pen_ = ToBit(color); }
  void SetBrushColor(TColor color) override { brush_ = ToBit(color); }
  void Ellipse(int x1, int y1, int x2, int y2) override;

 private:
  static constexpr int kBytesPerRow = kWidth / 8;
  static_assert(kWidth % 8 == 0, "rows must be whole bytes");
  // A colour lands on whichever of black and white lies nearer.
  static bool ToBit(TColor c) { return RedOf(c) + GreenOf(c) + BlueOf(c) >= 383; }
  void Put(int x, int y, bool white);

  std::vector<std::uint8_t> bits_;
  bool pen_ = false;
  bool brush_ = true;
};

}  // namespace vlnovec
