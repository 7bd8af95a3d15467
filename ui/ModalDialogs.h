#pragma once

class QWidget;

namespace vlnovec {

// Ends every modal dialog and message box that is open, innermost first, as
// if each were cancelled (DialogNone), so that nothing keeps the game waiting
// once it has been told to end.
void CancelOpenDialogs();

// The same for the dialogs and boxes above keep only; keep stays open.
void CancelDialogsAbove(const QWidget* keep);

}  // namespace vlnovec
