#include "net/SharedMatch.h"

#include <algorithm>
#include <utility>

namespace vlnovec::net {

namespace {
// Ticks ahead of or behind the host that are let be: the estimate is not
// finer than that.
constexpr int kAheadLetBe = 1;
// Catching up included.
constexpr int kMostTicksAPass = 4;
constexpr std::size_t kMostReplaysKept = 100000;
}  // namespace

void SharedMatch::StartRound(std::int32_t roundNo, std::uint32_t seed, std::uint8_t playing,
                             std::uint8_t own, std::uint32_t nowMs) {
  game_.StartRound(roundNo, seed, playing);
  std::uint8_t waited = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TWorm& worm = game_.Game().Worm(slot);
    if (worm.Active && worm.Human) waited = std::uint8_t(waited | (1 << (slot - 1)));
  }
  own_ = std::uint8_t(own & waited);
  timeline_.Start(waited);
  inRound_ = true;
  ahead_ = 0;
  // As a round's set-up does in local play: the clock starts now.
  lastTickAt_ = tickBeforeAt_ = nowMs;
}

bool SharedMatch::Due(std::uint32_t nowMs) const { return WaitMs(nowMs) == 0; }

int SharedMatch::WaitMs(std::uint32_t nowMs) const {
  if (!inRound_ || !timeline_.CanAdvance()) return 1;
  if (ahead_ < -kAheadLetBe) return 0;
  // Ahead: one tick's worth of waiting at a time, until told otherwise.
  const std::int64_t delay = game_.Game().State().Delay + (ahead_ > kAheadLetBe ? game_.Game().State().Delay / 2 : 0);
  const std::int64_t elapsed = std::uint32_t(nowMs - tickBeforeAt_);
  return elapsed > delay ? 0 : int(std::max<std::int64_t>(1, delay - elapsed + 1));
}

int SharedMatch::RunDueTicks(IClock& clock, const std::function<OwnTurns()>& ownTurns) {
  int ran = 0;
  while (ran < kMostTicksAPass && Due(clock.TickCount())) {
    const OwnTurns turns = ownTurns();
    RunTick(clock.TickCount(), turns);
    ++ran;
  }
  return ran;
}

void SharedMatch::RunTick(std::uint32_t nowMs, const OwnTurns& ownTurns) {
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if ((own_ >> (slot - 1)) & 1) timeline_.SetOwn(slot, ownTurns[std::size_t(slot - 1)]);
  timeline_.Advance();
  tickBeforeAt_ = lastTickAt_;
  lastTickAt_ = nowMs;
  // A catch-up tick counts as the ahead estimate's own correction.
  if (ahead_ < -kAheadLetBe) ++ahead_;
}

void SharedMatch::Settle() {
  const std::uint32_t ticks = timeline_.Settle();
  // A few thousand a match at most; only the benchmark takes them.
  if (ticks != 0 && replays_.Ticks.size() < kMostReplaysKept) replays_.Ticks.push_back(ticks);
}

SharedMatch::Replays SharedMatch::TakeReplays() { return std::exchange(replays_, {}); }

}  // namespace vlnovec::net
