/*
 * Turns a speed factor back into its index in kSpeedFactors.
 */
#include "engine/MatchLimits.h"

#include <algorithm>

namespace vlnovec {

std::optional<int> SpeedPosition(double factor) {
  // Compared without tolerance: 2.0 / 3.0 gives 7, but 0.667 gives none.
  const auto found = std::find(kSpeedFactors.begin(), kSpeedFactors.end(), factor);
  if (found == kSpeedFactors.end()) return std::nullopt;
  return int(found - kSpeedFactors.begin());
}

}  // namespace vlnovec
