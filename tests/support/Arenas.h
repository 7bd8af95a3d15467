#pragma once

#include "engine/CollisionBitmap.h"
#include "engine/Dib.h"

namespace vlnovec::testing {

// Paints single pixels of a collision map white.
inline void PaintWhite(CollisionBitmap& map, int x, int y) {
  map.SetPenColor(clWhite);
  map.SetBrushColor(clWhite);
  map.Ellipse(x, y, x + 1, y + 1);
}

// Paints the rectangle of columns x1..x2 and rows y1..y2 white.
inline void PaintWhiteRect(CollisionBitmap& map, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) PaintWhite(map, x, y);
}

// An 800 x 600 arena walled in all round, independent of the program's MASK
// picture: a white frame `wall` pixels thick around free space.
inline CollisionBitmap WalledArena(int wall = 8) {
  Dib dib;
  dib.Width = CollisionBitmap::kWidth;
  dib.Height = CollisionBitmap::kHeight;
  dib.BitCount = 1;
  dib.Palette = {clBlack, clWhite};
  dib.Indices.assign(std::size_t(dib.Width) * dib.Height, 0);
  for (int y = 0; y < dib.Height; ++y)
    for (int x = 0; x < dib.Width; ++x)
      if (x < wall || y < wall || x >= dib.Width - wall || y >= dib.Height - wall)
        dib.Indices[std::size_t(y) * dib.Width + x] = 1;
  return CollisionBitmap::FromDib(dib);
}

}  // namespace vlnovec::testing
