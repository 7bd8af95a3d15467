#pragma once

namespace vlnovec {

// Visits every pixel of the filled ellipse inscribed in the box (x1, y1)-(x2, y2),
// columns x1..x2-1 and rows y1..y2-1, telling whether it lies on the outline.
// No clipping: the caller drops what falls outside its surface.
template <typename Visit>
void ForEachEllipsePixel(int x1, int y1, int x2, int y2, Visit&& visit);

namespace detail {
bool InsideEllipse(int x, int y, int x1, int y1, int x2, int y2);
}

template <typename Visit>
void ForEachEllipsePixel(int x1, int y1, int x2, int y2, Visit&& visit) {
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      if (!detail::InsideEllipse(x, y, x1, y1, x2, y2)) continue;
      const bool outline = !detail::InsideEllipse(x - 1, y, x1, y1, x2, y2) ||
                           !detail::InsideEllipse(x + 1, y, x1, y1, x2, y2) ||
                           !detail::InsideEllipse(x, y - 1, x1, y1, x2, y2) ||
                           !detail::InsideEllipse(x, y + 1, x1, y1, x2, y2);
      visit(x, y, outline);
    }
  }
}

}  // namespace vlnovec
