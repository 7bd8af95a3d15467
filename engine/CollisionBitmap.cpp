#include "engine/CollisionBitmap.h"

#include <utility>

#include "engine/Dib.h"
#include "engine/EllipseRaster.h"

namespace vlnovec {

CollisionBitmap::CollisionBitmap() : bits_(std::size_t(kBytesPerRow) * kHeight, 0) {}

CollisionBitmap CollisionBitmap::FromDib(const Dib& dib) {
  if (dib.Width != kWidth || dib.Height != kHeight)
    throw DibError("collision map: the picture must be 800 x 600");
  CollisionBitmap map;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (dib.ColorAt(x, y) == clWhite) map.Put(x, y, true);
  return map;
}

void CollisionBitmap::Put(int x, int y, bool white) {
  if (unsigned(x) >= unsigned(kWidth) || unsigned(y) >= unsigned(kHeight)) return;
  std::uint8_t& byte = bits_[std::size_t(y) * kBytesPerRow + (x >> 3)];
  const std::uint8_t bit = std::uint8_t(0x80 >> (x & 7));
  byte = white ? (byte | bit) : (byte & ~bit);
}

const CollisionBitmap::EllipseShape* CollisionBitmap::ShapeOf(int width, int height) {
  constexpr std::size_t kMaxShapes = 8;
  for (const EllipseShape& shape : shapes_)
    if (shape.Width == width && shape.Height == height) return &shape;
  if (shapes_.size() >= kMaxShapes) return nullptr;
  EllipseShape shape{width, height, {}};
  ForEachEllipsePixel(0, 0, width, height, [&shape](int x, int y, bool outline) {
    shape.Pixels.push_back({x, y, outline});
  });
  shapes_.push_back(std::move(shape));
  return &shapes_.back();
}

void CollisionBitmap::Ellipse(int x1, int y1, int x2, int y2) {
  const EllipseShape* shape = ShapeOf(x2 - x1, y2 - y1);
  if (!shape) {
    ForEachEllipsePixel(x1, y1, x2, y2, [this](int x, int y, bool outline) {
      Put(x, y, outline ? pen_ : brush_);
    });
    return;
  }
  // The usual case, a one-colour stamp wholly inside: no clipping, and the
  // outline needs no colour of its own.
  if (pen_ == brush_ && x2 > x1 && y2 > y1 && Inside(x1, y1) && Inside(x2 - 1, y2 - 1)) {
    const int origin = y1 * kWidth + x1;
    for (const ShapePixel& p : shape->Pixels) {
      const int bit = origin + p.Dy * kWidth + p.Dx;
      std::uint8_t& byte = bits_[std::size_t(bit >> 3)];
      const std::uint8_t mask = std::uint8_t(0x80 >> (bit & 7));
      byte = pen_ ? std::uint8_t(byte | mask) : std::uint8_t(byte & ~mask);
    }
    return;
  }
  for (const ShapePixel& p : shape->Pixels) Put(x1 + p.Dx, y1 + p.Dy, p.Outline ? pen_ : brush_);
}

}  // namespace vlnovec
