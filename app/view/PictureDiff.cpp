#include "app/view/PictureDiff.h"

#include <algorithm>
#include <cstring>

namespace vlnovec {

namespace {
// Small enough that a few trails do not bring in much of the picture
// around them, large enough that a round's worth makes a few hundred boxes.
constexpr int kTile = 16;
}  // namespace

std::vector<QRect> DifferingBoxes(const QImage& before, const QImage& after) {
  if (before.size() != after.size() || before.format() != after.format() || before.depth() != 32)
    return {QRect(QPoint(0, 0), after.size())};
  const int w = after.width();
  const int h = after.height();
  std::vector<QRect> boxes;
  std::vector<bool> differs(std::size_t((w + kTile - 1) / kTile));
  for (int top = 0; top < h; top += kTile) {
    const int rows = std::min(kTile, h - top);
    std::fill(differs.begin(), differs.end(), false);
    for (int y = top; y < top + rows; ++y) {
      const uchar* a = before.constScanLine(y);
      const uchar* b = after.constScanLine(y);
      for (std::size_t t = 0; t < differs.size(); ++t) {
        if (differs[t]) continue;
        const int x = int(t) * kTile;
        const auto bytes = std::size_t(std::min(kTile, w - x)) * 4;
        differs[t] = std::memcmp(a + x * 4, b + x * 4, bytes) != 0;
      }
    }
    for (std::size_t t = 0; t < differs.size();) {
      if (!differs[t]) {
        ++t;
        continue;
      }
      const std::size_t first = t;
      while (t < differs.size() && differs[t]) ++t;
      const int x = int(first) * kTile;
      boxes.emplace_back(x, top, std::min(int(t) * kTile, w) - x, rows);
    }
  }
  return boxes;
}

}  // namespace vlnovec
