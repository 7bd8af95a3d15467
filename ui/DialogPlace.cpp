#include "ui/DialogPlace.h"

#include <QWidget>

namespace vlnovec {

void CentreOn(QWidget& dialog, QPoint centre) {
  const QRect frame = dialog.frameGeometry();
  dialog.move(centre - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace vlnovec
