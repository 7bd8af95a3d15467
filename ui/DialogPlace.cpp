#include "ui/DialogPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vlnovec {

bool WindowSystemPlacesWindows() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CentreOn(QWidget& dialog, const QRect& area) {
  if (WindowSystemPlacesWindows()) return;
  // Through the window's own area: a place given for the frame is taken
  // once for a frame Qt only guesses and again, differently, once the frame
  // is known, so the dialog came back lower on each later showing.
  const QSize size = dialog.size();
  const QPoint topLeft = area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                                 (area.height() - size.height()) / 2);
  dialog.setGeometry(QRect(topLeft, size));
}

void CentreOnOwner(QWidget& dialog) {
  if (const QWidget* owner = dialog.parentWidget())
    CentreOn(dialog, owner->window()->geometry());
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    CentreOn(dialog, screen->geometry());
}

}  // namespace vlnovec
