#include "app/view/ScaleChoice.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>

#include "engine/Arena.h"

namespace vlnovec {

namespace {
// Room left around the arena for panels, docks and the desktop itself.
constexpr int kComfortPercent = 90;
// Desktop scales closer to 1 than this are none (Xft.dpi 96 gives exactly 1).
constexpr double kSameScale = 0.01;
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

bool ScaleChosenByUser(const std::function<QByteArray(const char*)>& environment) {
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
    if (!environment(name).isEmpty()) return true;
  return false;
}

double StartScaleFactor(QSize screen, double desktopScale) {
  if (std::abs(desktopScale - 1.0) < kSameScale || desktopScale <= 0) return ArenaScale(screen);
  // What the desktop's scale leaves of the screen, in the pixels Qt lays out in.
  const QSize logical(int(screen.width() / desktopScale), int(screen.height() / desktopScale));
  return std::min(1.0, ArenaScale(logical));
}

QByteArray ScaleFactorText(double factor) { return QByteArray::number(factor, 'g', 6); }

}  // namespace vlnovec
