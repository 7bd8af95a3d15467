/*
 * Lets a round run on guessed turns and repairs it once the real ones arrive. frames_ holds the
 * turns known for each tick, used_ those a tick was last run with; SetOwn, Take and DecideThrough
 * write the first, Run the second. Take only marks the earliest tick it may have changed. Settle
 * then compares both tables, restores a kept state and steps forward again, so news about ticks
 * already run has no effect on the game before the next Settle.
 */
#include "net/Rollback.h"

#include <algorithm>

namespace vlnovec::net {

namespace {
constexpr std::uint32_t kNever = UINT32_MAX;
}  // namespace

void Rollback::Start(std::uint8_t waited) {
  waited_ = waited;
  tick_ = 0;
  highest_ = 0;
  floor_ = 0;
  decided_ = 0;
  ended_ = false;
  known_.fill(0);
  frames_.assign(1, 0);
  used_.assign(1, 0);
  dirtyFrom_ = redoFrom_ = kNever;
  // The game must already stand after tick 0: a correction of ticks 1 to 4 goes back to this
  // state.
  game_.Save(PlaceOf(0), 0);
}

std::uint32_t Rollback::Confirmed() const {
  std::uint32_t confirmed = kNever;
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if (Waited(slot)) confirmed = std::min(confirmed, known_[std::size_t(slot - 1)]);
  return confirmed;
}

bool Rollback::CanAdvance() const {
  // Widened to 64 bits because Confirmed() is UINT32_MAX when no slot is waited for: in 32 bits
  // adding 504 would wrap to 503 and stop the round at tick 503.
  return !ended_ && std::uint64_t(Confirmed()) + kMostAhead > tick_;
}

std::uint8_t Rollback::KnownTurns(int slot, std::uint32_t tick) const {
  // Past the known tick this reads the last known turns, which is the prediction: known through 5,
  // tick 9 gets the turns of tick 5.
  return SlotTurns(frames_[std::min(tick, known_[std::size_t(slot - 1)])], slot);
}

TurnFrame Rollback::Expected(std::uint32_t tick) const {
  TurnFrame frame = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot) frame = WithSlotTurns(frame, slot, KnownTurns(slot, tick));
  return frame;
}

void Rollback::Grow(std::uint32_t tick) {
  if (frames_.size() <= tick) frames_.resize(std::size_t(tick) + 1, 0);
  if (used_.size() <= tick) used_.resize(std::size_t(tick) + 1, 0);
}

void Rollback::Run(std::uint32_t tick) {
  Grow(tick);
  used_[tick] = Expected(tick);
  ended_ = game_.Step(tick, used_[tick]);
  tick_ = tick;
  if (tick % kStateStride == 0) {
    game_.Save(PlaceOf(tick), tick);
    highest_ = std::max(highest_, tick);
  }
}

void Rollback::Advance() { Run(tick_ + 1); }

void Rollback::SetOwn(int slot, std::uint8_t turns) {
  const std::uint32_t next = tick_ + 1;
  auto& known = known_[std::size_t(slot - 1)];
  // A tick run before, gone back over by an end on a guess that did not
  // hold, keeps the turns it had: the other machines may have them already.
  if (next <= known) return;
  const std::uint8_t before = KnownTurns(slot, next);
  Grow(next);
  // Ticks in the gap become known with the very turns predicted for them, so Settle needs no mark:
  // known through 5 and next 9 gives ticks 6 to 8 the turns of 5.
  for (std::uint32_t t = known + 1; t < next; ++t) frames_[t] = WithSlotTurns(frames_[t], slot, before);
  frames_[next] = WithSlotTurns(frames_[next], slot, turns);
  known = std::max(known, next);
}

void Rollback::Take(int slot, std::uint32_t after, std::uint32_t through,
                    std::span<const TurnChange> changes) {
  auto& known = known_[std::size_t(slot - 1)];
  // Without the turns at `after` the changes cannot be read.
  if (after > known) return;
  // Bounds how far one call can grow the tables: at tick 100 nothing past 100 + 2 * 504 = 1108 is
  // taken.
  through = std::min<std::uint64_t>(through, std::uint64_t(tick_) + 2 * kMostAhead);
  if (through <= after) return;
  Grow(through);
  std::uint8_t turns = SlotTurns(frames_[after], slot);
  auto change = changes.begin();
  for (std::uint32_t t = after + 1; t <= through; ++t) {
    // Changes at or before `after` are skipped. With turns 0 at tick 10, through 14 and a change
    // to 1 at 12, tick 11 gets 0 and ticks 12 to 14 get 1.
    while (change != changes.end() && change->Tick <= t) {
      if (change->Tick == t) turns = change->Turns;
      ++change;
    }
    // Decided turns are what every machine is told: later news leaves them.
    if (t > decided_) frames_[t] = WithSlotTurns(frames_[t], slot, turns);
  }
  // Ticks beyond `through` that were known already keep what they had.
  known = std::max(known, through);
  dirtyFrom_ = std::min(dirtyFrom_, after + 1);
}

// known_ stays as it is, so KnownTurns goes on repeating the slot's last turns while Confirmed()
// no longer counts it.
void Rollback::StopWaiting(int slot) { waited_ = std::uint8_t(waited_ & ~(1 << (slot - 1))); }

void Rollback::DecideThrough(std::uint32_t through) {
  Grow(through);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!Waited(slot)) continue;
    auto& known = known_[std::size_t(slot - 1)];
    const std::uint8_t last = KnownTurns(slot, known);
    for (std::uint32_t t = known + 1; t <= through; ++t) frames_[t] = WithSlotTurns(frames_[t], slot, last);
    known = std::max(known, through);
  }
  decided_ = std::max(decided_, through);
}

void Rollback::Rebase(std::uint32_t tick) {
  game_.Save(PlaceOf(tick), tick);
  highest_ = std::max(highest_, tick);
  floor_ = tick;
  if (tick_ > tick) {
    Redo(tick + 1);
    return;
  }
  // Settle reads used_ up to tick_, so the tables must reach the tick jumped to.
  Grow(tick);
  tick_ = tick;
  ended_ = false;
}

// The earliest request wins. Tick 0 is never run, and Settle takes from - 1, which would wrap at
// 0.
void Rollback::Redo(std::uint32_t from) { redoFrom_ = std::min(redoFrom_, std::max<std::uint32_t>(from, 1)); }

std::uint32_t Rollback::Settle() {
  std::uint32_t from = redoFrom_ <= tick_ ? redoFrom_ : kNever;
  // Ticks from a Redo on run again anyway, so only those before it are searched for an earlier
  // difference.
  const std::uint32_t last = std::min(tick_, from == kNever ? tick_ : from - 1);
  for (std::uint32_t t = std::max<std::uint32_t>(dirtyFrom_, 1); t <= last; ++t) {
    if (Expected(t) != used_[t]) {
      from = t;
      break;
    }
  }
  dirtyFrom_ = redoFrom_ = kNever;
  if (from == kNever) return 0;
  // The states older than the ring holds are gone; nothing known changes
  // that far back, as turns are only ever waited for after Confirmed().
  const std::uint32_t oldest =
      highest_ >= kStateStride * (kStatePlaces - 1) ? highest_ - kStateStride * (kStatePlaces - 1) : 0;
  // The state must be from before the tick to be corrected: from 9 or 11 both give 8, from 8 gives
  // 4. floor_ keeps this from going behind a rebased state.
  const std::uint32_t base = std::max({floor_, oldest, (from - 1) / kStateStride * kStateStride});
  game_.Restore(PlaceOf(base));
  const std::uint32_t before = tick_;
  tick_ = base;
  // The end may have rested on a wrong guess; the ticks run again decide anew, and may end the
  // round earlier.
  ended_ = false;
  while (tick_ < before && !ended_) Run(tick_ + 1);
  return before - base;
}

std::vector<TurnChange> Rollback::ChangesAfter(int slot, std::uint32_t after) const {
  std::vector<TurnChange> changes;
  const std::uint32_t known = known_[std::size_t(slot - 1)];
  if (after >= known || after >= frames_.size()) return changes;
  std::uint8_t turns = SlotTurns(frames_[after], slot);
  for (std::uint32_t t = after + 1; t <= known; ++t) {
    const std::uint8_t now = SlotTurns(frames_[t], slot);
    // Take reads this list back, given the same turns at `after`: 0 at tick 10, then 0, 1, 1, 0
    // gives changes at 12 and 14 only.
    if (now != turns) changes.push_back({t, std::uint8_t(slot), now});
    turns = now;
  }
  return changes;
}

}  // namespace vlnovec::net
