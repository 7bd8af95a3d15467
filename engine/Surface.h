#pragma once

#include "engine/Color.h"

namespace vlnovec {

// A drawing surface with a pen (1-pixel solid outline) and a brush (solid
// fill) of its own.
class ISurface {
 public:
  virtual ~ISurface() = default;
  virtual void SetPenColor(TColor color) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  // The ellipse inscribed in the box: only columns x1..x2-1 and rows
  // y1..y2-1 can change; whatever falls outside the surface is clipped.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
};

}  // namespace vlnovec
