#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/CollisionBitmap.h"
#include "engine/GameSeams.h"
#include "engine/GameState.h"
#include "engine/TGame.h"
#include "engine/TickEvents.h"
#include "net/Messages.h"
#include "net/Rollback.h"

namespace vlnovec::net {

struct Snapshot;

// A stamp and the tick that drew it.
struct TickStamp {
  std::uint32_t Tick = 0;
  TStamp Dot;
  friend bool operator==(const TickStamp&, const TickStamp&) = default;
};

// What every machine of a network game sets a match up from.
struct SharedSetup {
  std::array<RosterSlot, kSlotCount> Slots{};
  std::array<std::uint8_t, kSlotCount> ProbeLength{};
  double SpeedFactor = 1.0;
  std::int32_t RoundCount = 1;
};

// The match as every machine of a network game runs it: the same rules
// from the host's settings and seeds, stepped by a Rollback with all the
// slots' turns. It draws nothing: what its ticks stamped is kept, tick by
// tick, for the window to show; its states are kept in places for going
// back.
class SharedGame final : public IRollbackGame {
 public:
  explicit SharedGame(const CollisionBitmap& mask);
  ~SharedGame() override;

  TGame& Game() { return game_; }
  const TGame& Game() const { return game_; }

  void StartMatch(const SharedSetup& setup);
  // The round's worms placed from the seed, only those of the slots in
  // `playing` (bit slot - 1); nothing stamped yet.
  void StartRound(std::int32_t roundNo, std::uint32_t seed, std::uint8_t playing);
  // The slots that play now, as StartRound takes them.
  std::uint8_t Playing() const;
  // The worm goes out at this tick, as if it had crashed (its machine left).
  void PutOut(int slot, std::uint32_t tick);
  // The round is broken off at this tick, as Esc's "Ano" does in local play.
  void AbandonAt(std::uint32_t tick);

  // Every stamp the ticks run so far drew, in order.
  const std::vector<TickStamp>& Stamps() const { return stamps_; }
  // A digest of the state kept in a place, to compare with another machine's.
  std::uint32_t Checksum(std::size_t place) const;
  // The tick the state kept in a place is after.
  std::uint32_t KeptTick(std::size_t place) const;
  // The state kept in a place and the stamps up to it, for another machine.
  Snapshot KeptSnapshot(std::size_t place) const;
  // Takes over another machine's state and stamps.
  void Adopt(const Snapshot& snapshot);

  // IRollbackGame
  void Save(std::size_t place, std::uint32_t tick) override;
  void Restore(std::size_t place) override;
  bool Step(std::uint32_t tick, TurnFrame turns) override;

 private:
  struct State;
  class Seams;

  std::unique_ptr<Seams> seams_;
  TGame game_;
  std::vector<State> states_;
  std::vector<TickStamp> stamps_;
  std::array<std::uint32_t, kSlotCount> outAt_{};
  std::uint32_t abandonAt_ = 0;
};

}  // namespace vlnovec::net
