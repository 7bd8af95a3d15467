/*
 * Turns drawn ellipses into repaint boxes, held until the caller collects them.
 */
#include "app/view/WindowCanvas.h"

namespace vlnovec {

void WindowCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const QRect box(x1, y1, x2 - x1, y2 - y1);
  for (QRect& gathered : boxes_)
    if (gathered.intersects(box)) {
      // Only the first overlap is joined, so gathered boxes may still overlap.
      gathered |= box;
      return;
    }
  boxes_.push_back(box);
}

void WindowCanvas::MoveBoxesTo(std::vector<QRect>& into) {
  into.insert(into.end(), boxes_.begin(), boxes_.end());
  boxes_.clear();
}

}  // namespace vlnovec
