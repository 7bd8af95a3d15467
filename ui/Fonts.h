#pragma once

#include <QFont>

namespace vlnovec {

// Sizes in pixels, so the texts fit their fixed boxes whatever the screen's DPI.
inline constexpr int kDialogFontPx = 11;    // every ordinary text of the dialogs
inline constexpr int kNameFontPx = 21;      // the player-name fields
inline constexpr int kKonecFontPx = 16;     // "KONEC HRY"
inline constexpr int kResultRowFontPx = 21; // the rows of the results

// The dialogs' typeface at the given pixel size. Liberation Sans keeps Arial's
// widths, which the boxes were measured for, and has every Czech letter.
QFont DialogFont(int pixelSize, bool bold = false);

}  // namespace vlnovec
