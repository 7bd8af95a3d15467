#pragma once

namespace vlnovec {

struct TGameState;
struct TTickEvents;

// Half the sides of the boxes stamped around a head: the visible trail dot,
// the wider obstacle it leaves in the collision map, and the crash mark.
inline constexpr int kHeadStampHalf = 2;
inline constexpr int kCollisionStampHalf = 3;
inline constexpr int kCrashMarkHalf = 4;

// The drawing pass for an Active slot: stamps its head into the collision
// map and reports the picture's stamp; for a worm that went out in this
// tick also reports the crash mark and scores it.
void DrawWorm(int slot, TGameState& state, TTickEvents& events);

}  // namespace vlnovec
