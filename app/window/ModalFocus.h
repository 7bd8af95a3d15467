#pragma once

#include <QObject>

class QWidget;

namespace vlnovec {

// Keeps the keyboard with the dialog or message box that is open. Where the
// window system hands the focus to the game window behind it (a Wayland
// compositor does when the window goes full screen, and it gives a dialog
// that opens over a full-screen window no focus at all), every key would go
// to a window the dialog blocks, and Qt drops those: the dialog asks for the
// focus back then, and whenever one shows. A Wayland compositor grants such
// a request only with an activation token; Qt asks for one only with the
// serial of the player's last key or click, so before the first one (a
// --fullscreen start) the game brings a token of its own.
class ModalFocus final : public QObject {
 public:
  ModalFocus();
  ~ModalFocus() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ActivateSoon(QWidget* dialog);
  void Activate(QWidget& dialog) const;

  bool playerPressed_ = false;  // a key or button of the player's has come
};

}  // namespace vlnovec
