#include "engine/EllipseRaster.h"

#include <map>
#include <utility>

namespace vlnovec {

namespace {

bool InsideEllipse(int x, int y, int width, int height) {
  if (x < 0 || x >= width || y < 0 || y >= height) return false;
  // Pixel centres against the ellipse that touches the box's outer edges.
  const double a = width / 2.0;
  const double b = height / 2.0;
  const double dx = (x + 0.5 - a) / a;
  const double dy = (y + 0.5 - b) / b;
  return dx * dx + dy * dy <= 1.0 + 1e-9;
}

std::vector<EllipsePixel> WorkOut(int width, int height) {
  std::vector<EllipsePixel> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!InsideEllipse(x, y, width, height)) continue;
      const bool outline =
          !InsideEllipse(x - 1, y, width, height) || !InsideEllipse(x + 1, y, width, height) ||
          !InsideEllipse(x, y - 1, width, height) || !InsideEllipse(x, y + 1, width, height);
      pixels.push_back({x, y, outline});
    }
  }
  return pixels;
}

}  // namespace

const std::vector<EllipsePixel>& EllipseShape(int width, int height) {
  // The game draws three sizes; anything past a handful is worked out afresh
  // rather than kept forever.
  constexpr std::size_t kMostKept = 16;
  static std::map<std::pair<int, int>, std::vector<EllipsePixel>> kept;
  const auto key = std::make_pair(width, height);
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() < kMostKept) return kept.emplace(key, WorkOut(width, height)).first->second;
  static std::vector<EllipsePixel> scratch;
  scratch = WorkOut(width, height);
  return scratch;
}

}  // namespace vlnovec
