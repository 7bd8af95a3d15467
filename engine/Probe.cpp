#include "engine/Probe.h"

#include <cmath>

#include "engine/CollisionBitmap.h"
#include "engine/Rounding.h"

namespace vlnovec {

namespace {
// Each point is computed from the head as a whole, not by adding up steps,
// so that no rounding error builds up along the probe.
std::int32_t ProbeOneByOne(const CollisionBitmap& map, double x, double y, double dx, double dy,
                           std::int32_t probeLength) {
  std::int32_t k = kFirstProbeStep;
  while (k < probeLength) {
    const int px = RoundHalfEven(x + dx * k * kProbeStepLength);
    const int py = RoundHalfEven(y + dy * k * kProbeStepLength);
    if (map.Pixel(px, py) == clWhite) break;
    ++k;
  }
  return k;
}

// The probes are most of the time a tick takes. This is the same as
// ProbeOneByOne, two steps at a time: the very same operations in the same
// order on pairs of doubles, with the rounding shortcut inline.
using DoublePair = double __attribute__((vector_size(2 * sizeof(double))));

template <bool kAllInside>
std::int32_t ProbeInPairs(const CollisionBitmap& map, double x, double y, double dx, double dy,
                          std::int32_t probeLength) {
  DoublePair k = {kFirstProbeStep, kFirstProbeStep + 1};
  const DoublePair two = {2, 2};
  for (std::int32_t step = kFirstProbeStep; step < probeLength; step += 2) {
    const DoublePair px = ((x + dx * k * kProbeStepLength) + kHalfEvenRounder) - kHalfEvenRounder;
    const DoublePair py = ((y + dy * k * kProbeStepLength) + kHalfEvenRounder) - kHalfEvenRounder;
    k += two;
    if constexpr (kAllInside) {
      // Whole numbers, so the bit's place comes out exact.
      const DoublePair bit = py * CollisionBitmap::kWidth + px;
      if (map.WhiteAtBit(int(bit[0]))) return step;
      if (step + 1 == probeLength) return probeLength;
      if (map.WhiteAtBit(int(bit[1]))) return step + 1;
    } else {
      if (map.Pixel(int(px[0]), int(py[0])) == clWhite) return step;
      if (step + 1 == probeLength) return probeLength;
      if (map.Pixel(int(px[1]), int(py[1])) == clWhite) return step + 1;
    }
  }
  return probeLength;
}

// Only for values the shortcut rounding is known to hold for.
int RoundShortcut(double v) { return int((v + kHalfEvenRounder) - kHalfEvenRounder); }

bool PointInside(double x, double y, double dx, double dy, std::int32_t k) {
  return CollisionBitmap::Inside(RoundShortcut(x + dx * k * kProbeStepLength),
                                 RoundShortcut(y + dy * k * kProbeStepLength));
}
}  // namespace

std::int32_t ProbeAlong(const CollisionBitmap& map, double x, double y, double sinH, double cosH,
                        std::int32_t probeLength) {
  // The shortcut rounding holds while no probed point lies too far out.
  const double reach = probeLength * kProbeStepLength + 1;
  if (!kHalfEvenShortcut || probeLength <= kFirstProbeStep ||
      !(std::fabs(x) + reach < kHalfEvenShortcutLimit) ||
      !(std::fabs(y) + reach < kHalfEvenShortcutLimit))
    return ProbeOneByOne(map, x, y, sinH, cosH, probeLength);
  // The rounded points move monotonically along each axis, so when the
  // nearest and the farthest lie inside the bitmap, all of them do.
  if (PointInside(x, y, sinH, cosH, kFirstProbeStep) &&
      PointInside(x, y, sinH, cosH, probeLength - 1))
    return ProbeInPairs<true>(map, x, y, sinH, cosH, probeLength);
  return ProbeInPairs<false>(map, x, y, sinH, cosH, probeLength);
}

}  // namespace vlnovec
