/*
 * Keeps the arena as one bit per pixel, eight to a byte with the leftmost pixel in the top bit.
 * FromDib fills a fresh map from a picture through Put, and Ellipse stamps shapes with the current
 * pen and brush bits. Both change the same bits_ that the inline reads test.
 */
#include "engine/CollisionBitmap.h"

#include "engine/Dib.h"
#include "engine/EllipseRaster.h"

namespace vlnovec {

CollisionBitmap::CollisionBitmap() : bits_(std::size_t(kBytesPerRow) * kHeight, 0) {}

CollisionBitmap CollisionBitmap::FromDib(const Dib& dib) {
  if (dib.Width != kWidth || dib.Height != kHeight)
    throw DibError("collision map: the picture must be 800 x 600");
  // The map starts all black, and only exact white sets a bit here, whereas ToBit takes the nearer
  // of the two colours.
  CollisionBitmap map;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (dib.ColorAt(x, y) == clWhite) map.Put(x, y, true);
  return map;
}

void CollisionBitmap::Put(int x, int y, bool white) {
  // A negative coordinate becomes a huge unsigned one, so one comparison per axis catches both
  // ends.
  if (unsigned(x) >= unsigned(kWidth) || unsigned(y) >= unsigned(kHeight)) return;
  std::uint8_t& byte = bits_[std::size_t(y) * kBytesPerRow + (x >> 3)];
  // For x = 10 the byte is 1 and the mask 0x80 >> 2 = 0x20.
  const std::uint8_t bit = std::uint8_t(0x80 >> (x & 7));
  byte = white ? (byte | bit) : (byte & ~bit);
}

void CollisionBitmap::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const std::vector<EllipsePixel>& shape = EllipseShape(x2 - x1, y2 - y1);
  // The usual case, a one-colour stamp wholly inside: no clipping, and the
  // outline needs no colour of its own.
  if (pen_ == brush_ && Inside(x1, y1) && Inside(x2 - 1, y2 - 1)) {
    const int origin = y1 * kWidth + x1;
    for (const EllipsePixel& p : shape) {
      const int bit = origin + p.Dy * kWidth + p.Dx;
      std::uint8_t& byte = bits_[std::size_t(bit >> 3)];
      const std::uint8_t mask = std::uint8_t(0x80 >> (bit & 7));
      byte = pen_ ? std::uint8_t(byte | mask) : std::uint8_t(byte & ~mask);
    }
    return;
  }
  for (const EllipsePixel& p : shape) Put(x1 + p.Dx, y1 + p.Dy, p.Outline ? pen_ : brush_);
}

}  // namespace vlnovec
