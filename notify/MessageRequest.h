#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace vlnovec {

// One modal message box: what the game asks or tells.
struct MessageRequest {
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QString Caption;
  QString Text;
  QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
};

using MessageBoxHandler =
    std::function<QMessageBox::StandardButton(QWidget* parent, const MessageRequest& request)>;

// Every message box of the game goes through here, so that the layers below
// the dialogs (media, settings) can tell the player something, and tests can
// answer without a screen. The program puts the real box in place at start
// (ui/MessageBox.h); until then a message goes to standard error and
// nothing is pressed (NoButton).
QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request);

// Replaces what shows the boxes; returns what showed them before.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace vlnovec
