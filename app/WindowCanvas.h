#pragma once

#include <QRect>
#include <functional>
#include <utility>

#include "engine/Surface.h"

namespace vlnovec {

// The window's own canvas. The window always shows its off-screen copy, which
// receives the very same drawing, so drawing here only marks the small box
// for repainting instead of repainting the whole window every tick.
class WindowCanvas final : public ISurface {
 public:
  // changed: told each box of the arena that needs repainting.
  explicit WindowCanvas(std::function<void(const QRect&)> changed) : changed_(std::move(changed)) {}

  void SetPenColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void Ellipse(int x1, int y1, int x2, int y2) override {
    if (x2 > x1 && y2 > y1) changed_(QRect(x1, y1, x2 - x1, y2 - y1));
  }

 private:
  std::function<void(const QRect&)> changed_;
};

}  // namespace vlnovec
