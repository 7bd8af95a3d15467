/*
 * Translates letter, digit and arrow keys from Qt's numbering.
 */
#include "app/VirtualKey.h"

#include <QKeyEvent>

namespace vlnovec {

std::uint16_t VirtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  // Qt numbers A to Z and 0 to 9 as ASCII does, and so does Windows: Key_A is 65 in both.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::uint16_t(key);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return std::uint16_t(key);
  switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
  }
}

}  // namespace vlnovec
