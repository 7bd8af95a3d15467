#include "app/window/WindowShape.h"

#include <cmath>

#include "engine/Arena.h"

namespace vlnovec {

namespace {
constexpr double kCornerRadius = 128.0;  // half of the 256-pixel corner ellipse
}

QPoint CentredTopLeft(QSize screen) {
  return {(screen.width() - kArenaWidth) / 2, (screen.height() - kArenaHeight) / 2};
}

QRegion RoundedWindowRegion() {
  QRegion region;
  for (int y = 0; y < kArenaHeight; ++y) {
    // Distance of the pixel row's centre from the corner circles' centre row.
    const double fromTop = kCornerRadius - (y + 0.5);
    const double fromBottom = (y + 0.5) - (kArenaHeight - kCornerRadius);
    const double dy = std::max(fromTop, fromBottom);
    int inset = 0;
    if (dy > 0) {
      const double dx = std::sqrt(kCornerRadius * kCornerRadius - dy * dy);
      inset = int(std::ceil(kCornerRadius - 0.5 - dx));
    }
    region += QRect(inset, y, kArenaWidth - 2 * inset, 1);
  }
  return region;
}

}  // namespace vlnovec
