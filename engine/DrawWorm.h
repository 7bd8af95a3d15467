#pragma once

namespace vlnovec {

class TGame;
class TWorm;

// Half the sides of the boxes stamped around a head: the visible trail dot,
// the wider obstacle it leaves in the collision map, and the crash mark.
inline constexpr int kHeadStampHalf = 2;
inline constexpr int kCollisionStampHalf = 3;
inline constexpr int kCrashMarkHalf = 4;

// Stamps an Active worm's head into the window, the off-screen copy and the
// collision map; for a worm that went out in this tick also draws the crash
// mark, scores it and plays the crash sound.
void DrawWorm(TWorm& worm, TGame& game);

}  // namespace vlnovec
