#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace vlnovec {

// The probes round thousands of points per tick and std::nearbyint is a
// library call on plain x86-64, so values of moderate size take a shortcut
// with the same result: added to 1.5 * 2^52, a double is rounded to a whole
// number by the addition itself, ties to even (the default rounding mode,
// which nearbyint uses too), and subtracting the constant again is exact.
// It needs doubles evaluated as doubles, not in wider registers.
inline constexpr bool kHalfEvenShortcut = FLT_EVAL_METHOD == 0;
inline constexpr double kHalfEvenShortcutLimit = 2251799813685248.0;  // 2^51
inline constexpr double kHalfEvenRounder = 6755399441055744.0;        // 1.5 * 2^52

// Nearest integer, an exact half going to the even neighbour (12.5 -> 12,
// 103.5 -> 104). std::lround would send halves away from zero.
inline std::int32_t RoundHalfEven(double v) {
  if (kHalfEvenShortcut && std::fabs(v) < kHalfEvenShortcutLimit)
    return static_cast<std::int32_t>((v + kHalfEvenRounder) - kHalfEvenRounder);
  return static_cast<std::int32_t>(std::nearbyint(v));
}

}  // namespace vlnovec
