#pragma once

#include <QSize>
#include <functional>
#include <optional>

namespace vlnovec {

// How big the game shows when nobody has said: the 800 x 600 arena and every
// dialog grow together by a whole factor chosen from the screen, so a big
// screen shows a comfortable game instead of a stamp.

// The largest whole factor at which the arena takes at most nine tenths of
// the screen's width and of its height (1x on 1366 x 768 and 1920 x 1080,
// 2x on 2560 x 1440, 3x on 3840 x 2160); 1 whenever the screen holds the
// arena at all; on a smaller screen the fraction that just fits it.
double ArenaScale(QSize screen);

// Whether Qt is already scaled by the user (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS) or by the desktop (an Xft.dpi other than 96; 0
// when the desktop sets none), in which case the game adds nothing.
bool ScaleChosenElsewhere(const std::function<QByteArray(const char*)>& environment, int xftDpi);

// QT_SCALE_FACTOR's text for a factor: "3", "0.8".
QByteArray ScaleFactorText(double factor);

}  // namespace vlnovec
