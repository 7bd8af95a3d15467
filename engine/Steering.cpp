#include "engine/Steering.h"

#include "engine/Probe.h"
#include "engine/ProbeDirections.h"
#include "engine/Random.h"
#include "engine/TWorm.h"

namespace vlnovec {

namespace {
// Wander draws: the new count 0..-3 lets a drawn turn last up to three
// steps in open space; the new limit is 32..63 undecided steps.
constexpr std::int32_t kWanderCountDraw = 4;
constexpr std::int32_t kWanderLimitSpan = 32;
constexpr std::int32_t kWanderLimitMin = 32;
constexpr std::int32_t kWanderTurnDraw = 4;
constexpr std::int32_t kWanderStraight = 1;
constexpr std::int32_t kWanderLeft = 2;
constexpr std::int32_t kWanderRight = 3;

// a is at least as large as b and c, and larger than one of them.
bool Wins(std::int32_t a, std::int32_t b, std::int32_t c) {
  return (a > b && a >= c) || (a >= b && a > c);
}

void WanderDraw(TWorm& worm, IRandom& rng) {
  worm.WanderCount = -rng.Random(kWanderCountDraw);
  worm.WanderLimit = rng.Random(kWanderLimitSpan) + kWanderLimitMin;
  switch (rng.Random(kWanderTurnDraw)) {
    case kWanderStraight:
      worm.TurnLeft = false;
      worm.TurnRight = false;
      break;
    case kWanderLeft:
      worm.TurnLeft = true;
      worm.TurnRight = false;
      break;
    case kWanderRight:
      worm.TurnLeft = false;
      worm.TurnRight = true;
      break;
    default:  // keeps whatever the worm was doing
      break;
  }
}
}  // namespace

void CastVotes(std::int32_t straightReach, std::int32_t leftReach, std::int32_t rightReach,
               TVotes& votes) {
  const std::int32_t s = straightReach, l = leftReach, r = rightReach;
  if (Wins(s, l, r)) ++votes.Straight;
  if (Wins(l, r, s)) ++votes.Left;
  if (Wins(r, l, s)) ++votes.Right;
}

TTurnChoice DecideTurn(const TVotes& votes) {
  const std::int32_t a = votes.Straight, b = votes.Left, c = votes.Right;
  if ((a == b && a >= c) || (b == c && b >= a) || (a == c && c >= b))
    return TTurnChoice::Undecided;
  if (Wins(b, a, c)) return TTurnChoice::Left;
  if (Wins(c, a, b)) return TTurnChoice::Right;
  // With the largest total unique, straight is all that is left.
  return TTurnChoice::Straight;
}

TVotes CountVotes(const TWorm& worm, const CollisionBitmap& map,
                  TProbeDirectionCache& directions) {
  using D = TProbeDirections;
  const TProbeDirections& d = directions.For(worm.Heading);
  const double x = worm.X, y = worm.Y;
  const std::int32_t length = worm.ProbeLength;
  TVotes votes;
  // The straight reach does not depend on the spread.
  const std::int32_t straight =
      ProbeAlong(map, x, y, d.Sin[D::Straight()], d.Cos[D::Straight()], length);
  for (std::int32_t i = 1; i <= kSpreadCount; ++i) {
    const std::int32_t left = ProbeAlong(map, x, y, d.Sin[D::Left(i)], d.Cos[D::Left(i)], length);
    const std::int32_t right =
        ProbeAlong(map, x, y, d.Sin[D::Right(i)], d.Cos[D::Right(i)], length);
    CastVotes(straight, left, right, votes);
  }
  return votes;
}

void SteerComputerWorm(TWorm& worm, const CollisionBitmap& map, IRandom& random,
                       TProbeDirectionCache& directions) {
  const TVotes votes = CountVotes(worm, map, directions);
  switch (DecideTurn(votes)) {
    case TTurnChoice::Undecided:
      // Keep turning or going straight as before; straighten out only in
      // open space, and not while a wandering turn still runs.
      ++worm.WanderCount;
      if (votes.Straight == votes.Left && votes.Straight == votes.Right &&
          worm.WanderCount >= 0) {
        worm.TurnLeft = false;
        worm.TurnRight = false;
      }
      if (worm.WanderCount > worm.WanderLimit) WanderDraw(worm, random);
      break;
    case TTurnChoice::Left:
      worm.TurnLeft = true;
      worm.TurnRight = false;
      worm.WanderCount = 0;
      break;
    case TTurnChoice::Right:
      worm.TurnLeft = false;
      worm.TurnRight = true;
      worm.WanderCount = 0;
      break;
    case TTurnChoice::Straight:
      worm.TurnLeft = false;
      worm.TurnRight = false;
      worm.WanderCount = 0;
      break;
  }
}

}  // namespace vlnovec
