#pragma once

#include <QColor>

#include "engine/Color.h"

namespace vlnovec {

// The dialogs' own colours.
inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kNavy(0, 0, 128);
inline const QColor kBlue(0, 0, 255);
// A slow link's round trip, on the key fields' navy.
inline const QColor kSlowLinkText(255, 210, 0);

// A colour of the game (red in the low byte) as Qt takes it.
inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace vlnovec
