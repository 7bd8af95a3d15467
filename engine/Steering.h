#pragma once

#include <cstdint>

namespace vlnovec {

class CollisionBitmap;
class IRandom;
class TProbeDirectionCache;
class TWorm;

inline constexpr std::int32_t kSpreadCount = 10;  // spreads 0.2, 0.4, ... 2.0 rad
inline constexpr double kSpreadUnit = 0.1;        // radians per spread index

// How far to each side a spread index probes.
inline double SpreadAngle(std::int32_t spreadIndex) { return spreadIndex * kSpreadUnit; }

// The three headings' votes over one step's spreads.
struct TVotes {
  std::int32_t Straight = 0;
  std::int32_t Left = 0;
  std::int32_t Right = 0;
  bool operator==(const TVotes&) const = default;
};

enum class TTurnChoice { Undecided, Left, Right, Straight };

// A reach wins when it is at least as long as both others and longer than one
// of them; three equal reaches give no vote.
void CastVotes(std::int32_t straightReach, std::int32_t leftReach, std::int32_t rightReach,
               TVotes& votes);

// Undecided when the largest total is shared, else the unique winner.
TTurnChoice DecideTurn(const TVotes& votes);

// The votes of the ten spreads of one step: for each, the reaches straight
// on and to both sides at the spread's angle from the worm's heading. The
// straight probe is done only once and the directions of a heading are
// worked out only once.
TVotes CountVotes(const TWorm& worm, const CollisionBitmap& map,
                  TProbeDirectionCache& directions);

// Sets a computer worm's turn flags for its next step; wanders now and then
// when the votes stay undecided.
void SteerComputerWorm(TWorm& worm, const CollisionBitmap& map, IRandom& random,
                       TProbeDirectionCache& directions);

}  // namespace vlnovec
