/*
 * Composes the window's pixels from the scaled arena, the bands around it and its four dark
 * corners. SetWindow comes first and works out the placement, the scaler's tables and the corner
 * regions, which DeviceBox and Draw then use unchanged. Coordinates pass through three systems:
 * picture pixels, window device pixels, and the target image, which starts at origin.
 */
#include "app/view/ArenaView.h"

#include <algorithm>

#include "app/view/ArenaPlacement.h"
#include "app/window/WindowShape.h"
#include "engine/Arena.h"

namespace vlnovec {

namespace {
// Around the arena in full screen: dark, a little blue like the arena's own
// texture, so the eye stays on the game.
constexpr QRgb kSurround = qRgb(10, 12, 24);

void Fill(QImage& target, const QRect& box) {
  const QRect inside = box & target.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    std::fill_n(line + inside.left(), inside.width(), kSurround);
  }
}
}  // namespace

bool ArenaView::SetWindow(QSize device) {
  const QSize picture(kArenaWidth, kArenaHeight);
  if (device == window_ && picture == picture_) return false;
  window_ = device;
  picture_ = picture;
  arena_ = PlaceArena(device);
  scaler_.SetSize(arena_.size(), picture);
  // Emptied first, because the loop below adds to what is there and the old size's corners would
  // remain.
  corners_ = {};
  const QPoint middle(kArenaWidth / 2, kArenaHeight / 2);
  for (const QRect& box : QRegion(QRect(QPoint(0, 0), picture)) - RoundedWindowRegion()) {
    // Bit 0 says right half, bit 1 lower half: a box at (790, 0) goes to corner 1, one at (0, 590)
    // to corner 2.
    const auto corner = std::size_t((box.left() >= middle.x() ? 1 : 0) + (box.top() >= middle.y() ? 2 : 0));
    corners_[corner] += DeviceBox(box);
  }
  return true;
}

QRect ArenaView::DeviceBox(const QRect& pictureBox) const {
  return scaler_.DeviceBox(pictureBox).translated(arena_.topLeft());
}

void ArenaView::Draw(const QImage& picture, const QRect& area, QImage& target, QPoint origin) const {
  const QRect inside = area & QRect(QPoint(0, 0), window_);
  const QRect inArena = inside & arena_;
  if (inArena != inside)
    for (const QRect& band : QRegion(inside).subtracted(arena_)) Fill(target, band.translated(-origin));
  if (inArena.isEmpty()) return;
  // The scaler counts from the arena's corner and the target from origin, so the same area is
  // shifted differently for each. The corners are filled afterwards, since this call would paint
  // over them.
  scaler_.RenderInto(picture, inArena.translated(-arena_.topLeft()), target, inArena.topLeft() - origin);
  for (const QRegion& corner : corners_)
    if (corner.boundingRect().intersects(inArena))
      for (const QRect& piece : corner & inArena) Fill(target, piece.translated(-origin));
}

}  // namespace vlnovec
