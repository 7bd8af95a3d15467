#include "app/view/ArenaPlacement.h"

#include "engine/Arena.h"

namespace vlnovec {

QRect PlaceArena(QSize window) {
  const qint64 w = window.width();
  const qint64 h = window.height();
  if (w <= 0 || h <= 0) return {};
  // Whole pixels, rounded down, so the arena never spills over the window.
  QSize size;
  if (w * kArenaHeight <= h * kArenaWidth)
    size = QSize(int(w), int(w * kArenaHeight / kArenaWidth));
  else
    size = QSize(int(h * kArenaWidth / kArenaHeight), int(h));
  return {QPoint(int(w - size.width()) / 2, int(h - size.height()) / 2), size};
}

}  // namespace vlnovec
