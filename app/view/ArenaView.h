#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>

#include "app/view/ArenaScaler.h"

namespace vlnovec {

// The game window's picture in device pixels: the arena as large as the
// window holds it, centred, drawn from the arena picture by ArenaScaler; in
// full screen the dark around it, and its rounded corners dark as well (in a
// window the window's shape hides them).
class ArenaView {
 public:
  // The window's size in device pixels; true when it changed.
  bool SetWindow(QSize device);
  QSize Window() const { return window_; }
  // The arena fills the window pixel for pixel.
  bool Unscaled() const { return arena_ == QRect(QPoint(0, 0), picture_) && window_ == picture_; }

  // The window's device pixels that a box of the picture can change.
  QRect DeviceBox(const QRect& pictureBox) const;

  // The window's device pixels of `area` drawn into a 32-bit opaque
  // `target` whose top left is the window's point `origin`.
  void Draw(const QImage& picture, const QRect& area, QImage& target, QPoint origin) const;

 private:
  QSize window_;
  QSize picture_;
  QRect arena_;
  ArenaScaler scaler_;
  // Each corner outside the rounded outline apart, so that a box far from
  // them costs no work with their many rows.
  std::array<QRegion, 4> corners_;
};

}  // namespace vlnovec
