#pragma once

#include <QPoint>

class QWidget;

namespace vlnovec {

// Moves a dialog, its frame included, so that its middle is at this point of
// the desktop: the dialogs stand in the middle of the arena, whatever its
// size and wherever it is.
void CentreOn(QWidget& dialog, QPoint centre);

// Whether the window system alone places windows (Wayland): a position of
// our own would be ignored, so none is asked for.
bool WindowSystemPlacesWindows();

// Centres a dialog on the window that owns it (the arena, for every dialog
// of the game), or on the primary screen when it has none.
void CentreOnOwner(QWidget& dialog);

}  // namespace vlnovec
