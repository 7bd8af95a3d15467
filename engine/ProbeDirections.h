#pragma once

#include <array>
#include <cstdint>

#include "engine/Steering.h"

namespace vlnovec {

// The step vectors (sin, cos) of the 21 headings a computer worm probes from
// one heading: straight on, then left and right at each spread.
struct TProbeDirections {
  static constexpr std::size_t kCount = 1 + 2 * kSpreadCount;
  static constexpr std::size_t Straight() { return 0; }
  static constexpr std::size_t Left(std::int32_t spread) { return 2 * std::size_t(spread) - 1; }
  static constexpr std::size_t Right(std::int32_t spread) { return 2 * std::size_t(spread); }

  std::uint64_t HeadingBits = 0;
  std::array<double, kCount> Sin{};
  std::array<double, kCount> Cos{};
};

// Remembers the probe directions of recent headings. A worm that goes
// straight probes from the very same heading again, and the sines and
// cosines are a good part of a step's cost.
class TProbeDirectionCache {
 public:
  const TProbeDirections& For(double heading);

 private:
  static constexpr std::size_t kEntries = 16;  // a few per worm, fewer collisions
  std::array<TProbeDirections, kEntries> entries_{};
  std::array<bool, kEntries> filled_{};
};

}  // namespace vlnovec
