/*
 * Writes the pixels that ForEachEllipsePixel reports into the image, pen colour for the outline
 * and brush colour for the rest.
 */
#include "app/view/ImageCanvas.h"

#include "engine/EllipseRaster.h"

namespace vlnovec {

namespace {
QRgb ToQRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
}  // namespace

void ImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const QRgb pen = ToQRgb(pen_);
  const QRgb brush = ToQRgb(brush_);
  const int w = image_.width();
  const int h = image_.height();
  ForEachEllipsePixel(x1, y1, x2, y2, [&](int x, int y, bool outline) {
    // Ellipses may reach past the image's edge; those pixels are dropped, since a raw scan line
    // has no bounds check.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = outline ? pen : brush;
  });
}

}  // namespace vlnovec
