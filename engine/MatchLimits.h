#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vlnovec {

// What a match may be set to, the same for the rules, the setup dialog and
// the network: the number of rounds, and the speed as one of the setup
// dialog's track-bar positions.
inline constexpr std::int32_t kMinRoundCount = 1;
inline constexpr std::int32_t kMaxRoundCount = 99;
inline constexpr std::int32_t kDefaultRoundCount = 8;

// The factor each position multiplies the delay between ticks by: left is
// slowest.
inline constexpr std::array<double, 11> kSpeedFactors = {8.0, 4.0,       2.0, 1.5,  1.25,  1.0,
                                                         0.8, 2.0 / 3.0, 0.5, 0.25, 0.125};
inline constexpr int kSpeedPositions = int(kSpeedFactors.size());
inline constexpr int kNormalSpeedPosition = 5;
inline constexpr double kNormalSpeedFactor = kSpeedFactors[kNormalSpeedPosition];

// The position whose factor this is exactly; none for any other factor.
std::optional<int> SpeedPosition(double factor);

}  // namespace vlnovec
