#pragma once

#include <QRect>

class QWidget;

namespace vlnovec {

// Moves a dialog so that it stands, with a window manager's frame around it,
// in the middle of this area of the desktop, and again once the frame is
// known or changes: the dialogs stand in the middle of the arena, whatever
// its size and wherever it is.
void CentreOn(QWidget& dialog, const QRect& area);

// Whether the window system alone places windows (Wayland): a position of
// our own would be ignored, so none is asked for.
bool WindowSystemPlacesWindows();

// Centres a dialog on the window that owns it (the arena, for every dialog
// of the game), or on the primary screen when it has none.
void CentreOnOwner(QWidget& dialog);

}  // namespace vlnovec
