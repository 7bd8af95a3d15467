#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/SlotDefaults.h"

namespace vlnovec::net {

// The turn keys of the six slots for one tick, two bits a slot from slot 1
// at the low end: left, then right.
using TurnFrame = std::uint16_t;
inline constexpr std::uint8_t kTurnLeft = 1;
inline constexpr std::uint8_t kTurnRight = 2;

inline std::uint8_t SlotTurns(TurnFrame frame, int slot) {
  return std::uint8_t((frame >> (2 * (slot - 1))) & 3);
}
inline TurnFrame WithSlotTurns(TurnFrame frame, int slot, std::uint8_t turns) {
  const int shift = 2 * (slot - 1);
  return TurnFrame((frame & ~(3 << shift)) | ((turns & 3) << shift));
}

// A slot's turns changed at this tick and held after it.
struct TurnChange {
  std::uint32_t Tick = 0;
  std::uint8_t Slot = 1;
  std::uint8_t Turns = 0;
  friend bool operator==(const TurnChange&, const TurnChange&) = default;
};

// What a rollback steers: a game that runs ticks and keeps its state aside.
class IRollbackGame {
 public:
  virtual ~IRollbackGame() = default;
  // Keeps the state as it is now, after tick `tick`, in place `place`.
  virtual void Save(std::size_t place, std::uint32_t tick) = 0;
  // Back to the state kept in `place`.
  virtual void Restore(std::size_t place) = 0;
  // Runs tick `tick` with these turns; true when it ended the round.
  virtual bool Step(std::uint32_t tick, TurnFrame turns) = 0;
};

// Runs a round's ticks before every machine's turns for them are known: a
// slot whose turns have not come yet goes on as it last went, and when they
// come and differ, the game goes back to a state kept before that tick and
// runs forward again. States are kept every few ticks, as far back as the
// last tick all turns are known for.
class Rollback {
 public:
  static constexpr std::uint32_t kStateStride = 4;
  static constexpr std::size_t kStatePlaces = 128;
  // How far the game may run past the last tick whose turns are all known.
  static constexpr std::uint32_t kMostAhead = kStateStride * (kStatePlaces - 2);

  explicit Rollback(IRollbackGame& game) : game_(game) {}

  // A round whose state after tick 0 the game holds now. Only the slots in
  // `waited` (bit slot - 1) take turns that have to come; the others need
  // none (computers, empty slots).
  void Start(std::uint8_t waited);

  std::uint32_t Tick() const { return tick_; }
  // Every waited slot's turns are known through this tick.
  std::uint32_t Confirmed() const;
  // The last tick run ended the round, by the turns known or predicted.
  bool Ended() const { return ended_; }
  bool ConfirmedEnd() const { return ended_ && Confirmed() >= tick_; }
  bool CanAdvance() const;
  // Through which tick a slot's turns are known.
  std::uint32_t KnownThrough(int slot) const { return known_[std::size_t(slot - 1)]; }
  bool Waited(int slot) const { return (waited_ >> (slot - 1)) & 1; }

  // Runs the next tick, each slot with its turns known or predicted.
  void Advance();

  // This machine's own slot: its turns for the next tick, unless that tick
  // has them already.
  void SetOwn(int slot, std::uint8_t turns);
  // A slot's turns known elsewhere: from tick after + 1 through `through`,
  // as held at `after` except where `changes` (this slot's, in tick order)
  // say otherwise; they replace whatever was known for those ticks. Ticks
  // far beyond our own are not taken.
  void Take(int slot, std::uint32_t after, std::uint32_t through, std::span<const TurnChange> changes);
  // The slot's turns no longer come (its machine is gone): it goes on as it
  // last went, and nobody waits for it.
  void StopWaiting(int slot);
  // Every waited slot known through `through` with the turns predicted
  // now: the host's last word when it ends a round early. Turns taken
  // later change nothing up to that tick.
  void DecideThrough(std::uint32_t through);
  // The game itself changes from this tick on (e.g. a worm put out there).
  void Redo(std::uint32_t from);
  // The game holds a state after `tick` (a multiple of kStateStride) taken
  // from elsewhere: it is kept, nothing before it is gone back to again, and
  // the ticks after it already run are run again from it by Settle.
  void Rebase(std::uint32_t tick);
  // Goes back and runs forward again if a tick already run had other turns
  // than are known now. Returns how many ticks were run again.
  std::uint32_t Settle();

  // A slot's turns as known, from tick after + 1 through its known tick, as
  // changes (the first tick always listed when it differs from `after`).
  std::vector<TurnChange> ChangesAfter(int slot, std::uint32_t after) const;
  // The place a state after this tick is kept in; only for ticks that are
  // multiples of kStateStride, from Confirmed() on.
  static std::size_t PlaceOf(std::uint32_t tick) { return (tick / kStateStride) % kStatePlaces; }

 private:
  std::uint8_t KnownTurns(int slot, std::uint32_t tick) const;
  TurnFrame Expected(std::uint32_t tick) const;
  void Grow(std::uint32_t tick);
  void Run(std::uint32_t tick);

  IRollbackGame& game_;
  std::uint32_t tick_ = 0;
  std::uint32_t highest_ = 0;  // the latest tick a state was kept for
  std::uint32_t floor_ = 0;    // nothing before it is gone back to
  std::uint32_t decided_ = 0;  // the turns through it were settled by DecideThrough
  bool ended_ = false;
  std::uint8_t waited_ = 0;
  std::array<std::uint32_t, kSlotCount> known_{};
  std::vector<TurnFrame> frames_;  // known turns, by tick; each slot's valid through known_
  std::vector<TurnFrame> used_;    // the turns each tick run had
  std::uint32_t dirtyFrom_ = UINT32_MAX;
  std::uint32_t redoFrom_ = UINT32_MAX;
};

}  // namespace vlnovec::net
