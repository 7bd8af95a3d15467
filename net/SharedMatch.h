#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Clock.h"
#include "net/Rollback.h"
#include "net/SharedGame.h"

namespace vlnovec::net {

// A network match on one machine: the shared game, the rollback that steps
// it, and the pace of its ticks. The host's ticks set the pace; a guest
// told it runs ahead waits a little, and one that is behind catches up.
class SharedMatch {
 public:
  explicit SharedMatch(const CollisionBitmap& mask) : game_(mask), timeline_(game_) {}

  SharedGame& Game() { return game_; }
  const SharedGame& Game() const { return game_; }
  Rollback& Timeline() { return timeline_; }
  const Rollback& Timeline() const { return timeline_; }

  void StartMatch(const SharedSetup& setup) { game_.StartMatch(setup); }
  // own: the slots this machine's persons steer; every person's slot waits
  // for its turns.
  void StartRound(std::int32_t roundNo, std::uint32_t seed, std::uint8_t playing, std::uint8_t own,
                  std::uint32_t nowMs);
  std::uint8_t OwnSlots() const { return own_; }
  bool InRound() const { return inRound_; }
  void EndRound() { inRound_ = false; }

  // Ticks this machine is ahead of the host (negative: behind).
  void SetAhead(int ticks) { ahead_ = ticks; }
  // The next tick is due: the pace of local play (two ticks for each
  // Delay), held back or hurried by how far ahead this machine is.
  bool Due(std::uint32_t nowMs) const;
  // Milliseconds until Due(), at least 1; 0 when due now.
  int WaitMs(std::uint32_t nowMs) const;
  using OwnTurns = std::array<std::uint8_t, kSlotCount>;
  // Our persons' turns for the next tick, then the tick.
  void RunTick(std::uint32_t nowMs, const OwnTurns& ownTurns);
  // The ticks due now, a few at most so that the window is painted in
  // between; ownTurns is asked right before each. Returns how many ran.
  int RunDueTicks(IClock& clock, const std::function<OwnTurns()>& ownTurns);

  // How many ticks corrections ran again, for the benchmark.
  struct Replays {
    std::vector<std::uint32_t> Ticks;  // of each correction
  };
  // Goes back and forward again where turns came that differ.
  void Settle();
  Replays TakeReplays();

 private:
  SharedGame game_;
  Rollback timeline_;
  std::uint8_t own_ = 0;
  bool inRound_ = false;
  int ahead_ = 0;
  std::uint32_t lastTickAt_ = 0;
  std::uint32_t tickBeforeAt_ = 0;
  Replays replays_;
};

}  // namespace vlnovec::net
