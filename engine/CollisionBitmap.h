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
    if (unsigned(x) >= unsigned(kWidth) || unsigned(y) >= unsigned(kHeight)) return CLR_INVALID;
    return (bits_[std::size_t(y) * kBytesPerRow + (x >> 3)] >> (7 - (x & 7))) & 1 ? clWhite
                                                                                    : clBlack;
  }
  bool operator==(const CollisionBitmap& other) const { return bits_ == other.bits_; }

  void SetPenColor(TColor color) override { pen_ = ToBit(color); }
  void SetBrushColor(TColor color) override { brush_ = ToBit(color); }
  void Ellipse(int x1, int y1, int x2, int y2) override;

 private:
  static constexpr int kBytesPerRow = kWidth / 8;
  // A colour lands on whichever of black and white lies nearer.
  static bool ToBit(TColor c) { return RedOf(c) + GreenOf(c) + BlueOf(c) >= 383; }
  void Put(int x, int y, bool white);

  std::vector<std::uint8_t> bits_;
  bool pen_ = false;
  bool brush_ = true;
};

}  // namespace vlnovec
