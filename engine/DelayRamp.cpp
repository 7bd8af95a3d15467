#include "engine/DelayRamp.h"

#include <cmath>

namespace vlnovec {

bool AboveFloor(std::int32_t delay, double floor, double speedFactor) {
  // fma rounds delay - floor * speedFactor only once, and rounding never
  // changes the sign of the exact difference (nor makes a non-zero one zero).
  return std::fma(-floor, speedFactor, double(delay)) > 0;
}

std::int32_t RampDelay(std::int32_t delay, double speedFactor, std::int32_t remaining) {
  if (delay > kRampCoarseAbove) delay = delay - kRampCoarseStep;
  if (delay > kRampMediumAbove) delay = delay - kRampMediumStep;
  if (AboveFloor(delay, kRampFloor, speedFactor)) delay = delay - 1;
  // At most one more unit, the fewer worms left the lower the floor.
  if ((remaining <= 4 && AboveFloor(delay, kRampFloorFourLeft, speedFactor)) ||
      (remaining <= 3 && AboveFloor(delay, kRampFloorThreeLeft, speedFactor)) ||
      (remaining <= 2 && AboveFloor(delay, kRampFloorTwoLeft, speedFactor)))
    delay = delay - 1;
  return delay;
}

}  // namespace vlnovec
