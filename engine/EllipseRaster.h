#pragma once

#include <vector>

namespace vlnovec {

// One pixel of a filled ellipse, relative to its box's top-left corner.
struct EllipsePixel {
  int Dx, Dy;
  bool Outline;
};

// The pixels of the ellipse inscribed in a box of this size, row by row: only
// columns 0..width-1 and rows 0..height-1. Every tick stamps the same few
// sizes at new places, so each size is worked out once.
const std::vector<EllipsePixel>& EllipseShape(int width, int height);

// Visits every pixel of the filled ellipse inscribed in the box (x1, y1)-(x2, y2),
// columns x1..x2-1 and rows y1..y2-1, telling whether it lies on the outline.
// No clipping: the caller drops what falls outside its surface.
template <typename Visit>
void ForEachEllipsePixel(int x1, int y1, int x2, int y2, Visit&& visit) {
  if (x2 <= x1 || y2 <= y1) return;
  for (const EllipsePixel& p : EllipseShape(x2 - x1, y2 - y1))
    visit(x1 + p.Dx, y1 + p.Dy, p.Outline);
}

}  // namespace vlnovec
