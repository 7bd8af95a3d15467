#pragma once

namespace vlnovec {

class IRandom;
class TProbeDirectionCache;
struct TGameState;
class TWorm;

inline constexpr double kStepLength = 3;   // pixels a head moves per tick
inline constexpr double kTurnAngle = 0.1;  // radians per tick while a turn flag is set
// Two heads touch when they are this close or closer on both axes.
inline constexpr double kHeadContactReach = 2;

// Marks a worm out with the points of the worms out before it: DeadCount
// only moves in the drawing pass, so every worm out in the same tick scores
// the same.
void GoOut(TWorm& worm, const TGameState& state);

// Moves one worm by one tick and marks it out when it runs into something.
// Nothing is drawn here: the drawing pass of the same tick stamps and scores.
void StepWorm(TWorm& worm, TGameState& state, IRandom& random, TProbeDirectionCache& directions);

}  // namespace vlnovec
