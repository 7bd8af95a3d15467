#include "ui/DialogPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vlnovec {

bool WindowSystemPlacesWindows() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CentreOn(QWidget& dialog, QPoint centre) {
  if (WindowSystemPlacesWindows()) return;
  const QRect frame = dialog.frameGeometry();
  dialog.move(centre - QPoint(frame.width() / 2, frame.height() / 2));
}

void CentreOnOwner(QWidget& dialog) {
  if (const QWidget* owner = dialog.parentWidget())
    CentreOn(dialog, owner->window()->geometry().center());
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    CentreOn(dialog, screen->geometry().center());
}

}  // namespace vlnovec
