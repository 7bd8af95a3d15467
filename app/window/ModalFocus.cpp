#include "app/window/ModalFocus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vlnovec {

ModalFocus::ModalFocus() { QCoreApplication::instance()->installEventFilter(this); }

ModalFocus::~ModalFocus() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool ModalFocus::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::Expose && type != QEvent::WindowActivate) return false;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  // The dialog is on the screen: only now does a compositor take a request
  // for the focus (one made while the dialog is still being mapped is lost).
  if (type == QEvent::Expose && watched == modal->windowHandle() && modal->windowHandle()->isExposed()) {
    ActivateSoon(modal);
    return false;
  }
  // A window behind the open dialog took the focus.
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (type == QEvent::WindowActivate && widget && widget->isWindow() && widget != modal &&
      !modal->isAncestorOf(widget))
    ActivateSoon(modal);
  return false;
}

void ModalFocus::ActivateSoon(QWidget* dialog) {
  // Once the window system has finished with the show or the switch, and
  // only while the dialog is still the one on top.
  QTimer::singleShot(0, dialog, [dialog] {
    if (QApplication::activeModalWidget() == dialog && !dialog->isActiveWindow())
      dialog->activateWindow();
  });
}

}  // namespace vlnovec
