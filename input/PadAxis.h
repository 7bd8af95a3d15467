#pragma once

namespace vlnovec {

// An axis (a stick pushed one way, a trigger) counts as a pressed input past
// half its travel and as let go only below three eighths of it, so a stick
// resting near the middle does not flicker between the two.
inline constexpr int kAxisPressAbove = 16383;   // of 32767
inline constexpr int kAxisReleaseBelow = 12288;

// Whether the input is held once the axis stands at travel (0 at rest,
// 32767 or 32768 fully pushed), given whether it was held before.
constexpr bool AxisHeld(bool wasHeld, int travel) {
  return wasHeld ? travel >= kAxisReleaseBelow : travel > kAxisPressAbove;
}

}  // namespace vlnovec
