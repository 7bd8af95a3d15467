#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/CollisionBitmap.h"
#include "engine/MatchLimits.h"
#include "engine/Random.h"
#include "engine/SlotDefaults.h"
#include "engine/TWorm.h"
#include "engine/TickEvents.h"

namespace vlnovec {

struct TRankEntry {
  std::int32_t Slot = 0;
  std::int32_t Total = 0;
  friend bool operator==(const TRankEntry&, const TRankEntry&) = default;
};

// Any seed will do until the game seeds the generator.
inline constexpr std::uint32_t kUnseeded = 0;

// Everything the rules decide from, as a plain value: two machines that
// hold equal states and feed the same turns run the same ticks. Copying it
// is a save, assigning it back a restore. The pace of this machine's clock,
// the sound switch and the seams are not part of it.
struct TGameState {
  CollisionBitmap CollisionMap;
  std::int32_t Delay = 0;
  bool RoundRunning = false;
  std::int32_t RoundNo = 0;
  std::int32_t RoundCount = kDefaultRoundCount;
  std::int32_t WormCount = 0;
  std::int32_t DeadCount = 0;
  double SpeedFactor = kNormalSpeedFactor;
  std::vector<TWorm> Worms;  // slots 1..6 at indices 0..5
  std::array<TRankEntry, kSlotCount> Ranking{};
  // The game's own generator; a game built over another IRandom leaves it be.
  MtRandom Generator{kUnseeded};
  // Every stamp of the round so far, in order: drawn again over the arena
  // picture, they give the round's picture back.
  std::vector<TStamp> RoundStamps;

  friend bool operator==(const TGameState&, const TGameState&) = default;
};

}  // namespace vlnovec
