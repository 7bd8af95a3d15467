#include "app/view/ScaleChoice.h"

#include <QByteArray>
#include <algorithm>

#include "engine/Arena.h"

namespace vlnovec {

namespace {
// Room left around the arena for panels, docks and the desktop itself.
constexpr int kComfortPercent = 90;
constexpr int kBaseDpi = 96;
}  // namespace

double ArenaScale(QSize screen) {
  if (screen.width() <= 0 || screen.height() <= 0) return 1.0;
  if (screen.width() < kArenaWidth || screen.height() < kArenaHeight)
    return std::min(double(screen.width()) / kArenaWidth, double(screen.height()) / kArenaHeight);
  int factor = 1;
  while (kArenaWidth * (factor + 1) * 100 <= screen.width() * kComfortPercent &&
         kArenaHeight * (factor + 1) * 100 <= screen.height() * kComfortPercent)
    ++factor;
  return factor;
}

bool ScaleChosenElsewhere(const std::function<QByteArray(const char*)>& environment, int xftDpi) {
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
    if (!environment(name).isEmpty()) return true;
  return xftDpi > 0 && xftDpi != kBaseDpi;
}

QByteArray ScaleFactorText(double factor) { return QByteArray::number(factor, 'g', 6); }

}  // namespace vlnovec
