#pragma once

#include <cstdint>

namespace vlnovec {

class CollisionBitmap;

inline constexpr double kProbeStepLength = 3;       // pixels between two probed points
inline constexpr std::int32_t kFirstProbeStep = 2;  // nothing nearer than 6 pixels is looked at

// Free distance along heading h from (x, y), in probe steps, given sin h and
// cos h: the first step k from kFirstProbeStep up to probeLength - 1 whose
// point (round(x + sin h * k * 3), round(y + cos h * k * 3)) is white in the
// map, or probeLength when none is.
std::int32_t ProbeAlong(const CollisionBitmap& map, double x, double y, double sinH, double cosH,
                        std::int32_t probeLength);

}  // namespace vlnovec
