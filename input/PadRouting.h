#pragma once

#include <QObject>
#include <QPointer>

#include "input/PadEvent.h"

class QWidget;

namespace vlnovec {

class GamePads;

// Takes what the pads do to the windows, the way keys go there. A press goes
// as a PadEvent to the widget with the keyboard focus (in the open dialog if
// there is one), and on up its parents until one takes it. A release always
// goes to the game window, so no worm keeps turning after its input was let
// go, wherever the focus was meanwhile. Start and Back go as PadEvents a
// moment later, outside the read, since they may open or close dialogs;
// where no widget takes them, they are Enter and Esc in a dialog.
class PadRouting final : public QObject {
 public:
  // gameWindow: where the releases go (none in tests of a lone dialog).
  PadRouting(GamePads& pads, QWidget* gameWindow);

  // Sends the event to the widget and on up to its window until one takes
  // it by accepting it.
  static bool SendUp(QWidget* widget, PadEvent& event);

 private:
  QWidget* Target() const;
  void Press(quint16 code);
  void Release(quint16 code);
  void Command(PadEvent::Kind kind);

  QPointer<QWidget> gameWindow_;
};

}  // namespace vlnovec
