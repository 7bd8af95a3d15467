#pragma once

#include <QImage>

#include "engine/Surface.h"

namespace vlnovec {

// Draws the engine's ellipses straight into an image, pixel for pixel, so the
// picture shows exactly the dots the rules stamp.
class ImageCanvas final : public ISurface {
 public:
  explicit ImageCanvas(QImage& image) : image_(image) {}

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetBrushColor(TColor color) override { brush_ = color; }
  void Ellipse(int x1, int y1, int x2, int y2) override;

 private:
  QImage& image_;
  TColor pen_ = clBlack;
  TColor brush_ = clWhite;
};

}  // namespace vlnovec
