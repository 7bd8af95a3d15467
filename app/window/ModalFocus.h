#pragma once

#include <QObject>

class QWidget;

namespace vlnovec {

// Keeps the keyboard with the dialog or message box that is open. Where the
// window system hands the focus to the game window behind it (a Wayland
// compositor does when the window goes full screen, and it gives a dialog
// that opens over a full-screen window no focus at all), every key would go
// to a window the dialog blocks, and Qt drops those: the dialog asks for the
// focus back then, and whenever one shows.
class ModalFocus final : public QObject {
 public:
  ModalFocus();
  ~ModalFocus() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ActivateSoon(QWidget* dialog);
};

}  // namespace vlnovec
