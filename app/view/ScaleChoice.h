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

// Whether the user has scaled Qt (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS),
// in which case the game adds nothing.
bool ScaleChosenByUser(const std::function<QByteArray(const char*)>& environment);

// The QT_SCALE_FACTOR to start Qt with on a screen of this size in device
// pixels whose desktop already scales everything by desktopScale (Xft.dpi
// over 96, a Wayland output's scale; 1 for none). Without a desktop scale,
// the arena's own scale; with one, 1 (the desktop's scale as it is) unless
// the arena would not fit the screen at it: then the fraction that shrinks
// it to fit, as on a screen smaller than the arena.
double StartScaleFactor(QSize screen, double desktopScale);

// QT_SCALE_FACTOR's text for a factor: "3", "0.8".
QByteArray ScaleFactorText(double factor);

}  // namespace vlnovec
