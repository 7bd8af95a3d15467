/*
 * Sweeps down the distinct top and bottom edges of the boxes and writes out, band by band, sorted
 * rectangles that don't overlap. Between two neighbouring edges a box covers the band's full
 * height or none of it, so each band comes down to joining horizontal spans. For example, two
 * boxes 10 wide at x = 0, covering rows 0 to 9 and 5 to 14, give three bands with the span [0,
 * 10), which end up as one rectangle 15 high.
 */
#include "app/view/BoxRegion.h"

#include <algorithm>

namespace vlnovec {

const QRegion& BoxRegion::Build(const std::vector<QRect>& boxes) {
  edges_.clear();
  for (const QRect& box : boxes) {
    if (box.isEmpty()) continue;
    edges_.push_back(box.top());
    edges_.push_back(box.top() + box.height());
  }
  std::sort(edges_.begin(), edges_.end());
  edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());

  rects_.clear();
  std::size_t lastBand = 0;  // where the band above starts in rects_
  for (std::size_t e = 0; e + 1 < edges_.size(); ++e) {
    const int top = edges_[e], bottom = edges_[e + 1];
    spans_.clear();
    for (const QRect& box : boxes)
      if (!box.isEmpty() && box.top() <= top && box.top() + box.height() >= bottom)
        spans_.emplace_back(box.left(), box.left() + box.width());
    if (spans_.empty()) continue;
    std::sort(spans_.begin(), spans_.end());
    // Spans that overlap or touch are one.
    std::size_t joined = 0;
    for (std::size_t i = 1; i < spans_.size(); ++i) {
      if (spans_[i].first <= spans_[joined].second)
        spans_[joined].second = std::max(spans_[joined].second, spans_[i].second);
      else
        spans_[++joined] = spans_[i];
    }
    const std::size_t count = joined + 1;
    // Right under a band of the same spans, that band grows instead.
    const std::size_t above = rects_.size() - lastBand;
    // The heights must meet as well as the spans: a band without boxes is skipped, and growing
    // across that gap would cover rows that no box has.
    bool same = above == count && above > 0 && rects_[lastBand].top() + rects_[lastBand].height() == top;
    for (std::size_t i = 0; same && i < count; ++i)
      same = rects_[lastBand + i].left() == spans_[i].first &&
             rects_[lastBand + i].left() + rects_[lastBand + i].width() == spans_[i].second;
    if (same) {
      // QRect's bottom is the last row inside, while the edges here are exclusive.
      for (std::size_t i = 0; i < count; ++i) rects_[lastBand + i].setBottom(bottom - 1);
      continue;
    }
    lastBand = rects_.size();
    for (std::size_t i = 0; i < count; ++i)
      rects_.emplace_back(spans_[i].first, top, spans_[i].second - spans_[i].first, bottom - top);
  }
  // setRects relies on this order: bands from top to bottom, rectangles from left to right, and
  // one top and height throughout a band.
  region_.setRects(rects_.data(), int(rects_.size()));
  return region_;
}

}  // namespace vlnovec
