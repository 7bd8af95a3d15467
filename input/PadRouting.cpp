#include "input/PadRouting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "input/GamePads.h"

namespace vlnovec {

PadRouting::PadRouting(GamePads& pads, QWidget* gameWindow) : gameWindow_(gameWindow) {
  connect(&pads, &GamePads::Pressed, this, &PadRouting::Press);
  connect(&pads, &GamePads::Released, this, &PadRouting::Release);
  connect(&pads, &GamePads::StartPressed, this, [this] { Command(PadEvent::Kind::Start); },
          Qt::QueuedConnection);
  connect(&pads, &GamePads::BackPressed, this, [this] { Command(PadEvent::Kind::Back); },
          Qt::QueuedConnection);
}

bool PadRouting::SendUp(QWidget* widget, PadEvent& event) {
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
    if (QCoreApplication::sendEvent(widget, &event)) return true;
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
  if (SendUp(target, event) || !target || !QApplication::activeModalWidget()) return;
  const int key = kind == PadEvent::Kind::Start ? Qt::Key_Return : Qt::Key_Escape;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  if (target) QCoreApplication::sendEvent(target, &release);
}

}  // namespace vlnovec
