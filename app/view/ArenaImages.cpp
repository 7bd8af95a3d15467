/*
 * Copies the bitmap resource BACK into a new QImage one pixel at a time, turning each engine
 * TColor into Qt's QRgb. Every pixel is written, which matters because QImage leaves a new buffer
 * uninitialised.
 */
#include "app/view/ArenaImages.h"

#include "engine/Dib.h"
#include "resources/Resources.h"

namespace vlnovec {

QImage LoadBackPicture() {
  const auto data = FindResource("BACK", kBitmapResource);
  if (!data) throw DibError("the picture BACK is missing from the program");
  const Dib dib = ParseDib(*data);
  QImage image(dib.Width, dib.Height, QImage::Format_RGB32);
  for (int y = 0; y < dib.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < dib.Width; ++x) {
      const TColor c = dib.ColorAt(x, y);
      line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
  }
  return image;
}

}  // namespace vlnovec
