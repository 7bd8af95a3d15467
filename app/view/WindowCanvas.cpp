#include "app/view/WindowCanvas.h"

#include <utility>

namespace vlnovec {

void WindowCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const QRect box(x1, y1, x2 - x1, y2 - y1);
  for (QRect& gathered : boxes_)
    if (gathered.intersects(box)) {
      gathered |= box;
      return;
    }
  boxes_.push_back(box);
}

std::vector<QRect> WindowCanvas::TakeBoxes() { return std::exchange(boxes_, {}); }

}  // namespace vlnovec
