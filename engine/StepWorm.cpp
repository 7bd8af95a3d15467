#include "engine/StepWorm.h"

#include <cmath>

#include "engine/Rounding.h"
#include "engine/Steering.h"
#include "engine/GameState.h"

namespace vlnovec {

void GoOut(TWorm& worm, const TGameState& state) {
  worm.Alive = false;
  worm.Crashed = true;
  worm.RoundScore = state.DeadCount;
}

void StepWorm(TWorm& worm, TGameState& state, IRandom& random, TProbeDirectionCache& directions) {
  if (!worm.Active || !worm.Alive) return;
  if (!worm.Human) SteerComputerWorm(worm, state.CollisionMap, random, directions);

  // Both flags together cancel out: right first, then left.
  if (worm.TurnRight) worm.Heading = worm.Heading - kTurnAngle;
  if (worm.TurnLeft) worm.Heading = worm.Heading + kTurnAngle;

  const double dx = std::sin(worm.Heading);
  const double dy = std::cos(worm.Heading);
  worm.X = worm.X + dx * kStepLength;
  worm.Y = worm.Y + dy * kStepLength;

  const int aheadX = RoundHalfEven(worm.X + dx * kStepLength);
  const int aheadY = RoundHalfEven(worm.Y + dy * kStepLength);
  if (state.CollisionMap.Pixel(aheadX, aheadY) == clWhite) GoOut(worm, state);

  // Also after a wall hit: a worm that crashes next to a head takes it along.
  // A head that is already out still counts, but is not scored again.
  for (TWorm& other : state.Worms) {
    if (!other.Active) continue;
    if (other.FillColor == worm.FillColor) continue;
    if (std::abs(other.X - worm.X) > kHeadContactReach) continue;
    if (std::abs(other.Y - worm.Y) > kHeadContactReach) continue;
    GoOut(worm, state);
    if (other.Alive) GoOut(other, state);
    break;
  }
}

}  // namespace vlnovec
