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

// Shows the box modally and returns the button pressed. Every message box of
// the game goes through here, so tests can answer them without a screen.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request);

// The box as text, as Ctrl+C in it copies it: caption, text and buttons.
QString MessageBoxText(const QMessageBox& box);

// Replaces the real box (an empty handler brings it back); returns the old one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace vlnovec
