#pragma once

#include <cmath>
#include <cstdint>

namespace vlnovec {

// Nearest integer, an exact half going to the even neighbour (12.5 -> 12,
// 103.5 -> 104). std::lround would send halves away from zero.
inline std::int32_t RoundHalfEven(double v) {
  return static_cast<std::int32_t>(std::nearbyint(v));
}

}  // namespace vlnovec
