/*
 * Forwards drawing to the inner surface and works back from pen, brush and ellipse size to the
 * slot and kind of stamp.
 */
#include "net/StampRecorder.h"

#include <utility>

#include "engine/DrawWorm.h"
#include "engine/SlotDefaults.h"

namespace vlnovec::net {

void StampRecorder::SetPenColor(TColor color) {
  pen_ = color;
  inner_.SetPenColor(color);
}

void StampRecorder::SetBrushColor(TColor color) {
  brush_ = color;
  inner_.SetBrushColor(color);
}

void StampRecorder::Ellipse(int x1, int y1, int x2, int y2) {
  inner_.Ellipse(x1, y1, x2, y2);
  // The rules draw only heads and crash marks, in a slot's two colours.
  const int half = (x2 - x1) / 2;
  if (y2 - y1 != x2 - x1 || (half != kHeadStampHalf && half != kCrashMarkHalf)) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // A slot is recognised by its colour in the pen and half that value in the brush.
    if (SlotColor(slot) != pen_ || SlotColor(slot) / 2 != brush_) continue;
    // Corners 10 and 16 give half 3 and centre 13.
    stamps_.push_back({std::uint8_t(slot), half == kCrashMarkHalf, std::int16_t(x1 + half),
                       std::int16_t(y1 + half)});
    return;
  }
}

std::vector<Stamp> StampRecorder::Take() { return std::exchange(stamps_, {}); }

}  // namespace vlnovec::net
