#pragma once

#include <QMessageBox>

#include "input/MessageRequest.h"

class QWidget;

namespace vlnovec {

// The real box: shown modally over parent, answered with the keyboard, the
// mouse or a pad; returns the button pressed. The program hands it to
// SetMessageBoxHandler at start.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const MessageRequest& request);

}  // namespace vlnovec
