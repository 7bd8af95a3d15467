/*
 * Resamples the arena picture to its device size with weights worked out ahead of time. SetSize
 * must come first: it builds one table of taps per axis, both pointing into a shared weight list,
 * and the other methods only read them. DeviceBox turns a changed picture box into the device
 * pixels to repaint, and RenderInto draws such an area row by row. For each row it takes the
 * cheapest way that gives the right pixels: repeat the row above, copy the picture row, mix at
 * most two taps per axis, or sum any number of them.
 */
#include "app/view/ArenaScaler.h"

#include <algorithm>

namespace vlnovec {

namespace {
constexpr int kWhole = 256;  // a full weight along one axis

// a and b mixed, a by `lead` 256ths: red with blue and green alone, each in
// one multiplication, rounded to the nearest.
QRgb Mix(QRgb a, QRgb b, unsigned lead) {
  // Since lead and trail add up to 256, a channel's sum with its rounding half is at most 255 *
  // 256 + 128 = 65408. That stays within 16 bits, so blue never carries into red, and red still
  // fits the 32-bit word.
  const unsigned trail = kWhole - lead;
  const unsigned redBlue = ((a & 0xFF00FFu) * lead + (b & 0xFF00FFu) * trail + 0x800080u) >> 8;
  const unsigned green = ((a & 0xFF00u) * lead + (b & 0xFF00u) * trail + 0x8000u) >> 8;
  return 0xFF000000u | (redBlue & 0xFF00FFu) | (green & 0xFF00u);
}
}  // namespace

// Appends to weights without clearing it, so both axes can share the list. Enlarging 2 picture
// pixels to 3 device pixels, d = 1 spans [2, 4) while the picture pixels span [0, 3) and [3, 6):
// it gets two taps of 128 each. Its neighbours lie inside one picture pixel and get a single tap
// of 256.
void ArenaScaler::BuildAxis(int device, int picture, std::vector<Taps>& taps,
                            std::vector<std::uint16_t>& weights) {
  // Device pixel d spans [d * picture, (d + 1) * picture) and picture pixel
  // i spans [i * device, (i + 1) * device): whole numbers, so no rounding
  // decides which pixels touch.
  taps.assign(std::size_t(device), {});
  for (int d = 0; d < device; ++d) {
    const qint64 from = qint64(d) * picture;
    const qint64 to = from + picture;
    Taps& t = taps[std::size_t(d)];
    t.First = int(from / device);
    // The end is exclusive, hence to - 1: a device pixel that stops exactly on a picture pixel's
    // edge doesn't count the next one, which would get weight 0.
    t.Count = int((to - 1) / device) - t.First + 1;
    t.Weights = int(weights.size());
    int sum = 0;
    int largest = 0;
    for (int k = 0; k < t.Count; ++k) {
      const qint64 start = std::max(from, qint64(t.First + k) * device);
      const qint64 end = std::min(to, qint64(t.First + k + 1) * device);
      const int weight = int(((end - start) * kWhole + picture / 2) / picture);
      weights.push_back(std::uint16_t(weight));
      sum += weight;
      if (weight > weights[std::size_t(t.Weights + largest)]) largest = k;
    }
    // Rounding each weight alone can miss 256, and the difference goes to the largest, where it
    // shows least. Shrinking 3 pixels to 1 gives 85 + 85 + 85 = 255, so the first becomes 86.
    // Without this, flat colours would change brightness.
    weights[std::size_t(t.Weights + largest)] =
        std::uint16_t(weights[std::size_t(t.Weights + largest)] + kWhole - sum);
    // Read only after the correction above, since Mix takes the second weight as 256 minus this
    // one.
    t.Lead = weights[std::size_t(t.Weights)];
  }
}

void ArenaScaler::SetSize(QSize device, QSize picture) {
  if (device == size_ && picture == picture_) return;
  size_ = device;
  picture_ = picture;
  // Cleared once for both axes: the y taps index the entries that follow those of x.
  weights_.clear();
  BuildAxis(device.width(), picture.width(), xTaps_, weights_);
  BuildAxis(device.height(), picture.height(), yTaps_, weights_);
  const auto atMostTwo = [](const Taps& t) { return t.Count <= 2; };
  twoTaps_ = std::all_of(xTaps_.begin(), xTaps_.end(), atMostTwo) &&
             std::all_of(yTaps_.begin(), yTaps_.end(), atMostTwo);
}

// Rounds outwards, so no touched pixel is missed. With 800 picture pixels on 1200 device pixels,
// picture column 1 gives first = 1200 / 800 = 1 and last = (2400 - 1) / 800 = 2. A box outside the
// picture gives an empty one.
QRect ArenaScaler::DeviceBox(const QRect& pictureBox) const {
  const QRect box = pictureBox & QRect(QPoint(0, 0), picture_);
  if (box.isEmpty() || size_.isEmpty()) return {};
  const auto first = [](int from, int device, int picture) {
    return int(qint64(from) * device / picture);
  };
  const auto last = [](int end, int device, int picture) {
    return int((qint64(end) * device - 1) / picture);
  };
  const int w = size_.width(), h = size_.height();
  const int pw = picture_.width(), ph = picture_.height();
  return QRect(QPoint(first(box.left(), w, pw), first(box.top(), h, ph)),
               QPoint(last(box.right() + 1, w, pw), last(box.bottom() + 1, h, ph)));
}

void ArenaScaler::RenderInto(const QImage& picture, const QRect& area, QImage& target,
                             QPoint at) const {
  // Clipped to the arena and to the target alike, the target's position
  // kept to the area's.
  QRect inside = area & QRect(QPoint(0, 0), size_);
  // The target's rectangle is moved into arena coordinates, so one intersection clips both and
  // inside.topLeft() still leads back to the right target pixel.
  inside &= QRect(QPoint(0, 0), target.size()).translated(area.topLeft() - at);
  if (inside.isEmpty() || picture.size() != picture_ || target.depth() != 32) return;
  const QPoint to = inside.topLeft() - area.topLeft() + at;
  // Every tick repaints through here: the rows are looked up once, not per pixel.
  const uchar* bits = picture.constBits();
  const qsizetype stride = picture.bytesPerLine();
  const auto pictureRow = [bits, stride](int y) {
    return reinterpret_cast<const QRgb*>(bits + qsizetype(y) * stride);
  };
  // The non-const bits() detaches an image that shares its data, so it is called once here and the
  // rows are reached by stride.
  uchar* targetBits = target.bits();
  const qsizetype targetStride = target.bytesPerLine();
  const Taps* xTaps = xTaps_.data() + inside.left();
  const int width = inside.width();
  const Taps* above = nullptr;
  for (int row = 0; row < inside.height(); ++row) {
    const Taps& ty = yTaps_[std::size_t(inside.top() + row)];
    auto* line = reinterpret_cast<QRgb*>(targetBits + qsizetype(to.y() + row) * targetStride) + to.x();
    // Both rows must have a single tap on the same picture row; a mixed row differs from its
    // neighbour. The row above is read back from the target, which is why above stays null until
    // one has been drawn.
    if (above && ty.Count == 1 && above->Count == 1 && ty.First == above->First) {
      // Growing the picture, most device rows repeat the one above.
      std::copy_n(reinterpret_cast<const QRgb*>(reinterpret_cast<const uchar*>(line) - targetStride),
                  width, line);
    } else if (size_ == picture_) {
      std::copy_n(pictureRow(ty.First) + inside.left(), width, line);
    } else if (twoTaps_) {
      // With one vertical tap both pointers name the same row, so no row past the picture's last
      // is addressed.
      TwoTapsRow(pictureRow(ty.First), pictureRow(ty.First + ty.Count - 1), ty, xTaps, width, line);
    } else {
      AnyTapsRow(bits, stride, ty, xTaps, width, line);
    }
    above = &ty;
  }
}

void ArenaScaler::TwoTapsRow(const QRgb* first, const QRgb* second, const Taps& ty,
                             const Taps* xTaps, int width, QRgb* line) {
  const auto across = [](const QRgb* row, const Taps& tx) {
    return tx.Count == 1 ? row[tx.First] : Mix(row[tx.First], row[tx.First + 1], tx.Lead);
  };
  if (ty.Count == 1) {
    for (int col = 0; col < width; ++col) line[col] = across(first, xTaps[col]);
    return;
  }
  for (int col = 0; col < width; ++col)
    line[col] = Mix(across(first, xTaps[col]), across(second, xTaps[col]), ty.Lead);
}

void ArenaScaler::AnyTapsRow(const uchar* bits, qsizetype stride, const Taps& ty,
                             const Taps* xTaps, int width, QRgb* line) const {
  for (int col = 0; col < width; ++col) {
    const Taps& tx = xTaps[col];
    unsigned r = 0, g = 0, b = 0;
    for (int j = 0; j < ty.Count; ++j) {
      const auto* src = reinterpret_cast<const QRgb*>(bits + qsizetype(ty.First + j) * stride);
      const unsigned wy = weights_[std::size_t(ty.Weights + j)];
      for (int i = 0; i < tx.Count; ++i) {
        const QRgb c = src[tx.First + i];
        const unsigned w = wy * weights_[std::size_t(tx.Weights + i)];
        r += unsigned(qRed(c)) * w;
        g += unsigned(qGreen(c)) * w;
        b += unsigned(qBlue(c)) * w;
      }
    }
    // The products of the two axes' weights add up to 65536, hence the shift by 16 and half of
    // that for rounding. The largest sum, 255 * 65536 + 32768, fits 32 bits.
    constexpr unsigned kHalf = kWhole * kWhole / 2;
    line[col] = qRgb(int((r + kHalf) >> 16), int((g + kHalf) >> 16), int((b + kHalf) >> 16));
  }
}

}  // namespace vlnovec
