#pragma once

#include <QRect>
#include <QSize>

namespace vlnovec {

// Where the 800 x 600 arena shows in a window of the given device pixels:
// as large as fits with its proportions kept, centred. A window the
// arena's own size (at any scale) is filled exactly; a full screen keeps
// bands at two opposite sides.
QRect PlaceArena(QSize window);

}  // namespace vlnovec
