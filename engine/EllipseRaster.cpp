#include "engine/EllipseRaster.h"

namespace vlnovec::detail {

bool InsideEllipse(int x, int y, int x1, int y1, int x2, int y2) {
  if (x < x1 || x >= x2 || y < y1 || y >= y2) return false;
  // Pixel centres against the ellipse that touches the box's outer edges.
  const double a = (x2 - x1) / 2.0;
  const double b = (y2 - y1) / 2.0;
  const double dx = (x + 0.5 - x1 - a) / a;
  const double dy = (y + 0.5 - y1 - b) / b;
  return dx * dx + dy * dy <= 1.0 + 1e-9;
}

}  // namespace vlnovec::detail
