#pragma once

#include <cstdint>

namespace vlnovec {

// Coarse steps bring a slow start down fast, whatever the speed factor.
inline constexpr std::int32_t kRampCoarseAbove = 200;
inline constexpr std::int32_t kRampCoarseStep = 50;
inline constexpr std::int32_t kRampMediumAbove = 100;
inline constexpr std::int32_t kRampMediumStep = 10;
// Floors, times the speed factor: always, and with four, three, two or fewer
// worms left.
inline constexpr double kRampFloor = 27;
inline constexpr double kRampFloorFourLeft = 23;
inline constexpr double kRampFloorThreeLeft = 19;
inline constexpr double kRampFloorTwoLeft = 15;

// Whether delay > floor * speedFactor, with the product taken exactly, not
// rounded to a double: the factor two thirds is stored just below 2/3, so 18
// still lies above 27 times it and the delay goes on down to 17.
bool AboveFloor(std::int32_t delay, double floor, double speedFactor);

// The delay after one tick's ramp; remaining is WormCount - DeadCount as it
// stood before the tick.
std::int32_t RampDelay(std::int32_t delay, double speedFactor, std::int32_t remaining);

}  // namespace vlnovec
