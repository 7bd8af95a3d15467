#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "tools/sim/SimOptions.h"

namespace vlnovec {
class CollisionBitmap;
}

namespace vlnovec::sim {

// A worm whose going out was scored: in which tick (from 1), which slot,
// how many points.
struct ScoredOut {
  std::int32_t Tick = 0;
  std::int32_t Slot = 0;
  std::int32_t RoundScore = 0;
  bool operator==(const ScoredOut&) const = default;
};

// A head's place in arena coordinates.
struct HeadPosition {
  double X = 0;
  double Y = 0;
};

// What one round left behind; scores, totals and ranking as read after the
// round end.
struct RoundRecord {
  std::int32_t Round = 0;
  std::int32_t Worms = 0;  // WormCount
  std::int32_t Ticks = 0;
  std::vector<std::int32_t> Delays;  // Delay after each tick's ramp
  std::vector<ScoredOut> Out;        // in the order they were scored
  std::vector<std::int32_t> Survivors;  // slots still Alive when the round ended
  std::array<std::int32_t, kSlotCount> RoundScores{};
  std::array<std::int32_t, kSlotCount> Totals{};
  std::array<TRankEntry, kSlotCount> Ranking{};
  // Where each slot's head stood when the round ended, to the last bit: the
  // lines of two builds that round differently part here first.
  std::array<HeadPosition, kSlotCount> Heads{};
};

// What saving and restoring the whole state after every tick cost.
struct StateCost {
  std::int64_t Saves = 0;
  double SaveSeconds = 0;
  double RestoreSeconds = 0;
  std::size_t StampsAtMost = 0;  // the longest round's stamps, the bulk of a late save
};

// Plays a match of options.Rounds rounds with the given seed, as the game
// would with nobody at the keyboard and every tick due, and hands each round
// to onRound as it ends. Returns the number of ticks played. With cost, the
// state is also saved after every tick and put back, timed.
std::int64_t PlayMatch(const SimOptions& options, std::uint32_t seed, const CollisionBitmap& mask,
                       const std::function<void(const RoundRecord&)>& onRound,
                       StateCost* cost = nullptr);

}  // namespace vlnovec::sim
