#include <cstdint>

#include "engine/Clock.h"
#include "engine/DelayRamp.h"
#include "engine/DrawWorm.h"
#include "engine/StepWorm.h"
#include "engine/TGame.h"

namespace vlnovec {

bool TGame::TickDue() {
  if (!RoundRunning) return false;
  // Modulo 2^32, so the clock's wrap does no harm.
  const std::uint32_t elapsed = Clock.TickCount() - TickStampOld;
  // Measured from the tick before the last one: ticks come in pairs.
  return std::int64_t(elapsed) > std::int64_t(Delay);
}

bool TGame::RunTick() {
  Delay = RampDelay(Delay, SpeedFactor, WormCount - DeadCount);
  // Every worm moves before any is drawn, so none sees another's dot of this
  // tick, and all that go out in it score alike.
  for (TWorm& w : Worms) StepWorm(w, *this);
  for (TWorm& w : Worms) DrawWorm(w, *this);
  TickStampOld = TickStamp;
  TickStamp = Clock.TickCount();
  if (WormCount - DeadCount <= 1) {
    EndRound();
    return true;
  }
  return false;
}

void TGame::EndRound() {
  DeadCount = WormCount;
  // On Alive alone: a slot that is off can still carry it from its
  // construction; nobody sees those points and the next match clears them.
  for (TWorm& w : Worms) {
    if (!w.Alive) continue;
    w.RoundScore = DeadCount;
    w.Total = w.Total + DeadCount;
    w.Alive = false;
  }
  RoundRunning = false;
  SortRanking();
}

}  // namespace vlnovec
