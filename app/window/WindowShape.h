#pragma once

#include <QPoint>
#include <QRegion>
#include <QSize>

namespace vlnovec {

// Top-left corner that centres the 800 x 600 window on a screen of this size;
// integer division truncating towards zero, never clamped to the screen.
QPoint CentredTopLeft(QSize screen);

// The window's rounded outline: a rectangle 800 x 600 whose corners are arcs
// of a 256 x 256 ellipse.
QRegion RoundedWindowRegion();

}  // namespace vlnovec
