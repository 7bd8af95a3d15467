#include <cmath>
#include <numbers>

#include "engine/Arena.h"
#include "engine/Clock.h"
#include "engine/GameSeams.h"
#include "engine/Random.h"
#include "engine/Rounding.h"
#include "engine/TGame.h"

namespace vlnovec {

namespace {
// The inner ring sits around the middle with the worms facing out; the outer
// one near the wall with the worms facing in.
constexpr double kInnerRingHalfWidth = 160;
constexpr double kInnerRingHalfHeight = 120;
constexpr double kOuterRingHalfWidth = 360;
constexpr double kOuterRingHalfHeight = 270;
constexpr std::int32_t kInnerRingDraw = 1;
constexpr double kStartDelay = 100;  // ms at speed factor 1
}  // namespace

void TGame::NewRound() {
  Window.LoadBackBuffer();
  CollisionMap.LoadPixels(Mask);
  RoundStamps.clear();
  // Everything a worm leaves in the collision map is an obstacle.
  CollisionMap.SetBrushColor(clWhite);
  CollisionMap.SetPenColor(clWhite);

  WormCount = 0;
  DeadCount = 0;
  for (TWorm& w : Worms) {
    if (!w.Active) continue;
    w.TurnLeft = false;
    w.TurnRight = false;
    w.Alive = true;
    w.Crashed = false;
    // So that an undecided first vote of the round wanders at once.
    w.WanderCount = w.WanderLimit;
    ++WormCount;
  }

  const bool inner = Rng.Random(2) == kInnerRingDraw;
  // Degrees divided by a full turn, read as radians: an odd spread of first
  // angles, but only its value modulo a full turn matters.
  double theta = Rng.Random(360) / (2 * std::numbers::pi);
  for (TWorm& w : Worms) {
    if (!w.Active) continue;
    if (inner) {
      w.X = std::sin(theta) * kInnerRingHalfWidth + kArenaCentreX;
      w.Y = std::cos(theta) * kInnerRingHalfHeight + kArenaCentreY;
    } else {
      w.X = kArenaCentreX - std::sin(theta) * kOuterRingHalfWidth;
      w.Y = kArenaCentreY - std::cos(theta) * kOuterRingHalfHeight;
    }
    w.Heading = theta;
    theta = theta + 2 * std::numbers::pi / WormCount;
  }

  Delay = RoundHalfEven(kStartDelay * SpeedFactor);
  RoundRunning = true;
  Window.InvalidateAll();
  TickStamp = Clock.TickCount();
}

}  // namespace vlnovec
