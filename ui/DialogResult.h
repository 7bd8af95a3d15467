#pragma once

namespace vlnovec {

// How a dialog of the game ends: what QDialog::exec() returns and done()
// takes. Plain (unscoped) so that it passes as the int Qt uses.
enum DialogResult : int {
  // No answer: ended from outside (the game ending, CancelDialogsAbove), or
  // a button's answer taken back so that the dialog stays open.
  DialogNone = 0,
  // "Nová hra", "Pokračovat", "Zavřít okno a přestat větrat".
  DialogOk = 1,
  // "Konec hry", a confirmed "Zpět do menu", the window's close.
  DialogCancel = 2,
  // On a guest: the host started the match while the setup dialog was open.
  DialogHostStartedMatch = 3,
  // On a guest: the host went on to the next round while the results showed.
  DialogHostWentOn = 4,
};

}  // namespace vlnovec
