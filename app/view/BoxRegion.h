#pragma once

#include <QRect>
#include <QRegion>
#include <utility>
#include <vector>

namespace vlnovec {

// The union of a few boxes as a QRegion, built in one go rather than box by
// box (each += makes a new region): the boxes are cut into bands at their
// top and bottom edges, each band's spans joined, and bands alike joined
// into one, the form QRegion::setRects takes. The buffers are kept from one
// call to the next, so that a tick's repaint allocates only the region.
class BoxRegion {
 public:
  // Empty boxes count for nothing. The region stays until the next call.
  const QRegion& Build(const std::vector<QRect>& boxes);

 private:
  std::vector<int> edges_;
  std::vector<std::pair<int, int>> spans_;  // [left, right) of one band
  std::vector<QRect> rects_;
  QRegion region_;
};

}  // namespace vlnovec
