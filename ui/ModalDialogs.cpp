#include "ui/ModalDialogs.h"

#include <QApplication>
#include <QDialog>

#include "ui/DialogResult.h"

namespace vlnovec {

void CancelOpenDialogs() { CancelDialogsAbove(nullptr); }

void CancelDialogsAbove(const QWidget* keep) {
  // The setup dialog, the about box over it and a message box over that are
  // the deepest the game ever nests; the bound only guards against a dialog
  // that refuses to close.
  constexpr int kMostNestedDialogs = 8;
  for (int i = 0; i < kMostNestedDialogs; ++i) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog == keep) break;
    dialog->done(DialogNone);
  }
}

}  // namespace vlnovec
