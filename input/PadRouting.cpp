#include "input/PadRouting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include "input/GamePads.h"

namespace vlnovec {

namespace {

// Enter presses the focused button, or else the default one. A dialog that
// shows neither but a single button of its own (the last results, with only
// "Zpět do menu") would leave a party with pads stuck; Start presses that one.
QPushButton* LoneButton(QWidget* dialog, QWidget* focus) {
  if (qobject_cast<QPushButton*>(focus)) return nullptr;
  QPushButton* lone = nullptr;
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (!button->isVisible() || !button->isEnabled()) continue;
    if (button->isDefault() || lone) return nullptr;
    lone = button;
  }
  return lone;
}

}  // namespace

PadRouting::PadRouting(GamePads& pads, QWidget* gameWindow) : gameWindow_(gameWindow) {
  connect(&pads, &GamePads::Pressed, this, &PadRouting::Press);
  connect(&pads, &GamePads::Released, this, &PadRouting::Release);
  connect(&pads, &GamePads::StartPressed, this, [this] { Command(PadEvent::Kind::Start); },
          Qt::QueuedConnection);
  connect(&pads, &GamePads::BackPressed, this, [this] { Command(PadEvent::Kind::Back); },
          Qt::QueuedConnection);
}

bool PadRouting::SendUp(QWidget* widget, PadEvent& event) {
  // Qt calls every event of a type of our own handled; only a widget that
  // accepts it has taken it.
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    event.ignore();
    QCoreApplication::sendEvent(widget, &event);
    if (event.isAccepted()) return true;
  }
  return false;
}

QWidget* PadRouting::Target() const {
  // A modal dialog keeps its focus field even while another program is in
  // front; the pads still reach it.
  if (QWidget* dialog = QApplication::activeModalWidget())
    return dialog->focusWidget() ? dialog->focusWidget() : dialog;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return gameWindow_;
}

void PadRouting::Press(quint16 code) {
  PadEvent event(PadEvent::Kind::Press, code);
  SendUp(Target(), event);
}

void PadRouting::Release(quint16 code) {
  PadEvent event(PadEvent::Kind::Release, code);
  SendUp(gameWindow_, event);
}

void PadRouting::Command(PadEvent::Kind kind) {
  QPointer<QWidget> target = Target();
  PadEvent event(kind);
  QWidget* dialog = QApplication::activeModalWidget();
  if (SendUp(target, event) || !target || !dialog) return;
  if (kind == PadEvent::Kind::Start) {
    if (QPushButton* button = LoneButton(dialog, target)) {
      button->click();
      return;
    }
  }
  const int key = kind == PadEvent::Kind::Start ? Qt::Key_Return : Qt::Key_Escape;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  if (target) QCoreApplication::sendEvent(target, &release);
}

}  // namespace vlnovec
