/*
 * Tells crash marks from other ellipses by size alone, and passes on the pen colour set last.
 */
#include "tools/sim/HeadlessSeams.h"

#include "engine/DrawWorm.h"

namespace vlnovec::sim {

void CrashMarkWatcher::Ellipse(int x1, int y1, int x2, int y2) {
  constexpr int kCrashMarkSide = 2 * kCrashMarkHalf;
  if (x2 - x1 == kCrashMarkSide && y2 - y1 == kCrashMarkSide) listener_(pen_);
}

}  // namespace vlnovec::sim
