#pragma once

#include <QImage>
#include <QRgb>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace vlnovec {

// Draws the arena picture at any size by area sampling: a device pixel takes
// the picture's pixels in the proportions it covers them. At a whole factor
// every picture pixel becomes a sharp n x n block; in between, only the
// device pixels that straddle two picture pixels mix them, so edges stay
// crisp and the dithered background shows no beat pattern; below 1x the
// picture is averaged down instead of losing rows.
class ArenaScaler {
 public:
  // The arena's size in device pixels, from which every later call works.
  void SetSize(QSize device, QSize picture);
  QSize Size() const { return size_; }

  // The device pixels (arena-relative) that a picture box can change,
  // including those that only partly cover it.
  QRect DeviceBox(const QRect& pictureBox) const;

  // The device pixels of `area` (arena-relative, inside Size()) drawn from
  // `picture`, which has the size given to SetSize, straight into a 32-bit
  // `target` (opaque, so any of Qt's 32-bit RGB formats), the area's top
  // left at `at`; whatever would fall outside the target is left out.
  void RenderInto(const QImage& picture, const QRect& area, QImage& target, QPoint at) const;

 private:
  // One device row or column: which picture pixels it covers and by how
  // much, in 256ths that add up to 256.
  struct Taps {
    int First = 0;
    int Count = 0;
    int Weights = 0;  // index into weights_
    unsigned Lead = 0;  // the first one's weight
  };
  static void BuildAxis(int device, int picture, std::vector<Taps>& taps,
                        std::vector<std::uint16_t>& weights);
  // One device row from the picture rows it covers: any number of taps, or
  // (growing the picture, where no device pixel covers more than two picture
  // pixels along an axis) at most two, which is the quicker sum.
  void AnyTapsRow(const uchar* bits, qsizetype stride, const Taps& ty, const Taps* xTaps,
                  int width, QRgb* line) const;
  static void TwoTapsRow(const QRgb* first, const QRgb* second, const Taps& ty, const Taps* xTaps,
                         int width, QRgb* line);

  QSize size_;
  QSize picture_;
  std::vector<Taps> xTaps_, yTaps_;
  std::vector<std::uint16_t> weights_;
  bool twoTaps_ = false;  // no device pixel covers more than 2 x 2 picture pixels
};

}  // namespace vlnovec
