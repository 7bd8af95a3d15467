#pragma once

#include <QMessageBox>

#include "notify/MessageRequest.h"

class QWidget;

namespace vlnovec {

// The real box: shown modally over parent, answered with the keyboard, the
// mouse or a pad; returns the button pressed. The program hands it to
// SetMessageBoxHandler at start.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const MessageRequest& request);

// The box as text, as Ctrl+C in it copies it: caption, text and buttons.
QString MessageBoxText(const QMessageBox& box);

}  // namespace vlnovec
