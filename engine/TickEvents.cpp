#include "engine/TickEvents.h"

#include "engine/DrawWorm.h"
#include "engine/SlotDefaults.h"
#include "engine/Surface.h"

namespace vlnovec {

void DrawStamps(ISurface& surface, std::span<const TStamp> stamps) {
  for (const TStamp& stamp : stamps) {
    const TColor color = SlotColor(stamp.Slot);
    // The fill halves the whole colour value, as TWorm's FillColor does.
    surface.SetBrushColor(color / 2);
    surface.SetPenColor(color);
    const int half = stamp.Crash ? kCrashMarkHalf : kHeadStampHalf;
    surface.Ellipse(stamp.X - half, stamp.Y - half, stamp.X + half, stamp.Y + half);
  }
}

}  // namespace vlnovec
