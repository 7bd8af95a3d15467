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

TTickEvents TGame::Step() {
  TTickEvents events;
  events.Abandoned = DeadCount >= WormCount;
  Delay = RampDelay(Delay, SpeedFactor, WormCount - DeadCount);
  // Every worm moves before any is drawn, so none sees another's dot of this
  // tick, and all that go out in it score alike.
  for (TWorm& w : Worms) StepWorm(w, *this, Rng, ProbeDirections);
  for (int slot = 1; slot <= int(Worms.size()); ++slot) DrawWorm(slot, *this, events);
  if (keepRoundStamps_)
    RoundStamps.insert(RoundStamps.end(), events.Stamps.begin(), events.Stamps.end());
  if (WormCount - DeadCount <= 1) {
    events.Survivors = EndRound();
    events.RoundEnded = true;
  }
  return events;
}

TTickEvents TGame::RunTick() {
  TTickEvents events = Step();
  Show(events.Stamps);
  TickStampOld = TickStamp;
  TickStamp = Clock.TickCount();
  return events;
}

std::vector<TScored> TGame::EndRound() {
  DeadCount = WormCount;
  std::vector<TScored> survivors;
  // On Alive alone: a slot that is off can still carry it from its
  // construction; nobody sees those points and the next match clears them.
  for (int slot = 1; slot <= int(Worms.size()); ++slot) {
    TWorm& w = EditWorm(slot);
    if (!w.Alive) continue;
    w.RoundScore = DeadCount;
    w.Total = w.Total + DeadCount;
    w.Alive = false;
    survivors.push_back({slot, DeadCount});
  }
  RoundRunning = false;
  SortRanking();
  return survivors;
}

}  // namespace vlnovec
