/*
 * Draws a network round whose latest stamps are predictions and may be taken back. The settled
 * picture holds the stamps that will stand, while the back buffer also shows the predicted ones.
 * StartRound must run before the first Update of a round; each Update compares the new stamps with
 * those shown, then either draws the additions or repairs the boxes that changed. It returns the
 * crashes not shown before.
 */
#include "app/network/SharedPicture.h"

#include <QRect>
#include <algorithm>
#include <cstring>

#include "app/view/ImageCanvas.h"
#include "engine/Arena.h"
#include "engine/DrawWorm.h"
#include "engine/EllipseRaster.h"
#include "engine/SlotDefaults.h"

namespace vlnovec {

namespace {

QRect BoxOf(const TStamp& stamp) {
  // A box is 2 * half wide: with half 3 at X 100 it covers 97 to 102. Ellipse takes the edge past
  // the end, 103, which is why callers pass left + width and not right().
  const int half = stamp.Crash ? kCrashMarkHalf : kHeadStampHalf;
  return {stamp.X - half, stamp.Y - half, 2 * half, 2 * half};
}

QRgb ToQRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// As the rules draw it: the slot's colour round, half of it inside.
void Draw(ISurface& surface, const TStamp& stamp) {
  const TColor color = SlotColor(stamp.Slot);
  surface.SetPenColor(color);
  surface.SetBrushColor(color / 2);
  const QRect box = BoxOf(stamp);
  surface.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
}

}  // namespace

void SharedPicture::StartRound(const QImage& back) {
  // A deep copy, so drawing on the back buffer leaves it untouched.
  settledPicture_ = back.copy();
  settledCount_ = 0;
  shown_.clear();
  mask_.assign(std::size_t(kArenaWidth) * kArenaHeight, 0);
}

std::vector<TStamp> SharedPicture::Update(const std::vector<net::TickStamp>& stamps, std::uint32_t settled,
                                              QImage& back, ISurface& window) {
  std::vector<TStamp> crashes;
  // Before StartRound, or with fewer stamps than already settled, nothing is drawn.
  if (settledPicture_.isNull() || stamps.size() < settledCount_) return crashes;
  const auto since = stamps.begin() + std::ptrdiff_t(settledCount_);
  // What is on screen beyond the settled stamps and still stands.
  const auto [keptShown, keptNow] = std::mismatch(shown_.begin(), shown_.end(), since, stamps.end());
  // Everything shown from the first difference on. If A B C was shown and A X C now stands, B and
  // C are undone and X and C are added, which keeps the drawing order.
  const std::vector<net::TickStamp> undone(keptShown, shown_.end());
  const auto added = keptNow;

  // Newly settled stamps go into the settled picture.
  const auto unsettled = std::find_if(since, stamps.end(), [settled](const net::TickStamp& s) { return s.Tick > settled; });
  ImageCanvas settledCanvas(settledPicture_);
  // Relies on stamps being in tick order: with settled 50, ticks 48 and 50 are drawn here and 51
  // stays predicted.
  for (auto s = since; s != unsettled; ++s) Draw(settledCanvas, s->Dot);

  // A crash that replaces one of the same worm taken back in this same
  // correction was shown all along, if a tick later or a few pixels on.
  for (auto s = added; s != stamps.end(); ++s) {
    if (!s->Dot.Crash) continue;
    const bool before = std::any_of(undone.begin(), undone.end(), [&](const net::TickStamp& u) {
      return u.Dot.Crash && u.Dot.Slot == s->Dot.Slot;
    });
    if (!before) crashes.push_back(s->Dot);
  }

  ImageCanvas backCanvas(back);
  if (undone.empty()) {
    for (auto s = added; s != stamps.end(); ++s) {
      Draw(backCanvas, s->Dot);
      Draw(window, s->Dot);
    }
  } else {
    const QRect arena(0, 0, kArenaWidth, kArenaHeight);
    std::vector<QRect> boxes;
    // Clipped to the arena, since the row copies below do no bounds check.
    for (const net::TickStamp& s : undone) boxes.push_back(BoxOf(s.Dot) & arena);
    for (auto s = added; s != stamps.end(); ++s) boxes.push_back(BoxOf(s->Dot) & arena);
    for (const QRect& box : boxes) {
      if (box.isEmpty()) continue;
      for (int y = box.top(); y <= box.bottom(); ++y) {
        std::memset(&mask_[std::size_t(y) * kArenaWidth + std::size_t(box.left())], 1, std::size_t(box.width()));
        // Four bytes a pixel, so the back buffer must be a 32-bit image.
        std::memcpy(back.scanLine(y) + box.left() * 4, settledPicture_.constScanLine(y) + box.left() * 4,
                    std::size_t(box.width()) * 4);
      }
      window.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    }
    // The predicted stamps again, in their order, only inside those boxes.
    for (auto s = unsettled; s != stamps.end(); ++s) {
      const TColor color = SlotColor(s->Dot.Slot);
      const QRgb pen = ToQRgb(color);
      const QRgb brush = ToQRgb(color / 2);
      const QRect box = BoxOf(s->Dot);
      ForEachEllipsePixel(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(),
                          [&](int x, int y, bool outline) {
                            if (!arena.contains(x, y) || !mask_[std::size_t(y) * kArenaWidth + std::size_t(x)]) return;
                            reinterpret_cast<QRgb*>(back.scanLine(y))[x] = outline ? pen : brush;
                          });
    }
    // Leaves the mask all zero for the next correction, touching only the boxes used.
    for (const QRect& box : boxes)
      for (int y = box.top(); y <= box.bottom() && !box.isEmpty(); ++y)
        std::memset(&mask_[std::size_t(y) * kArenaWidth + std::size_t(box.left())], 0, std::size_t(box.width()));
  }
  settledCount_ = std::size_t(unsettled - stamps.begin());
  // Only the predicted tail is remembered; settled stamps are not compared again.
  shown_.assign(unsettled, stamps.end());
  return crashes;
}

}  // namespace vlnovec
