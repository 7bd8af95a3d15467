#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/CollisionBitmap.h"
#include "engine/MatchLimits.h"
#include "engine/ProbeDirections.h"
#include "engine/SlotDefaults.h"
#include "engine/TWorm.h"

namespace vlnovec {

class IClock;
class IGameWindow;
class ICrashSound;
class IRandom;

struct TRankEntry {
  std::int32_t Slot = 0;
  std::int32_t Total = 0;
};

// The match state and the rules that move it on. The game window owns one;
// the simulator and the tests drive it through the same seams.
class TGame {
 public:
  TGame(IGameWindow& window, IClock& clock, IRandom& random, ICrashSound& crashSound,
        const CollisionBitmap& mask);

  TWorm& Worm(int slot) { return Worms.at(std::size_t(slot - 1)); }
  const TWorm& Worm(int slot) const { return Worms.at(std::size_t(slot - 1)); }

  // --- rounds, ticks, scoring ---
  // Clean arena, every Active worm placed on a start ring, the round's pace
  // and clock started.
  void NewRound();
  // Whether the next tick is due: more than Delay ms since the tick before
  // the last one.
  bool TickDue();
  // Ramp, stepping pass, drawing pass, time stamps; ends the round when at
  // most one worm is left and then returns true.
  bool RunTick();
  // Scores the survivors and ranks the slots.
  void EndRound();
  void SortRanking();

  // --- match state ---
  CollisionBitmap CollisionMap;
  bool Running = false;
  std::uint32_t TickStampOld = 0;
  std::uint32_t TickStamp = 0;
  std::int32_t Delay = 0;
  bool RoundRunning = false;
  bool SoundPresent = false;  // whether there is a crash sound to play
  std::int32_t RoundNo = 0;
  std::int32_t RoundCount = kDefaultRoundCount;
  std::int32_t WormCount = 0;
  std::int32_t DeadCount = 0;
  bool SoundOn = true;
  double SpeedFactor = kNormalSpeedFactor;
  std::vector<TWorm> Worms;  // slots 1..6 at indices 0..5; see Worm()
  std::array<TRankEntry, kSlotCount> Ranking{};

  // Not game state: remembered sines and cosines of the computer's probes.
  TProbeDirectionCache ProbeDirections;

  // --- seams ---
  IGameWindow& Window;
  IClock& Clock;
  IRandom& Rng;
  ICrashSound& CrashSound;
  const CollisionBitmap& Mask;
};

}  // namespace vlnovec
