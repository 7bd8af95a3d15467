#pragma once

namespace vlnovec {

class TGame;
class TWorm;

inline constexpr double kStepLength = 3;   // pixels a head moves per tick
inline constexpr double kTurnAngle = 0.1;  // radians per tick while a turn flag is set
// Two heads touch when they are this close or closer on both axes.
inline constexpr double kHeadContactReach = 2;

// Moves one worm by one tick and marks it out when it runs into something.
// Nothing is drawn here: the drawing pass of the same tick stamps and scores.
void StepWorm(TWorm& worm, TGame& game);

}  // namespace vlnovec
