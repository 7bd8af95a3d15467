#include "app/window/ModalFocus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "app/window/ActivationToken.h"
#include "ui/DialogPlace.h"

namespace vlnovec {

namespace {
constexpr char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";
}  // namespace

ModalFocus::ModalFocus() { QCoreApplication::instance()->installEventFilter(this); }

ModalFocus::~ModalFocus() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool ModalFocus::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin)
    playerPressed_ = true;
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
  QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(dialog)] {
    if (dialog && QApplication::activeModalWidget() == dialog && !dialog->isActiveWindow())
      Activate(*dialog);
  });
}

void ModalFocus::Activate(QWidget& dialog) const {
  // Qt's Wayland plugin takes a token from the environment before asking
  // for one of its own.
  std::optional<QByteArray> token;
  if (!playerPressed_ && WindowSystemPlacesWindows())
    token = AskActivationToken(QGuiApplication::desktopFileName());
  if (token) qputenv(kTokenVariable, *token);
  dialog.activateWindow();
  // Qt takes it only on its way to the compositor: one left over would be
  // spent on whichever window asks next.
  if (token) qunsetenv(kTokenVariable);
}

}  // namespace vlnovec
