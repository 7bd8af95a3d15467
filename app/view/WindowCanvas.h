#pragma once

#include <QRect>
#include <vector>

#include "engine/Surface.h"

namespace vlnovec {

// The window's own canvas. The window always shows its off-screen copy, which
// receives the very same drawing, so drawing here only gathers the small
// boxes to repaint; the game loop takes them once for a pair of ticks and
// repaints them together. Overlapping boxes are joined (a worm's head moves
// less than its own size): Qt and the X server pay for every box, when it is
// painted and again when its pixels are sent on.
class WindowCanvas final : public ISurface {
 public:
  void SetPenColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void Ellipse(int x1, int y1, int x2, int y2) override;

  // Adds the boxes of the arena gathered since the last call to `into` and
  // starts a new gathering; neither gives its memory back, as every pair of
  // ticks comes here.
  void MoveBoxesTo(std::vector<QRect>& into);

 private:
  std::vector<QRect> boxes_;
};

}  // namespace vlnovec
