#include "ui/MessageBox.h"

#include <utility>

namespace vlnovec {

namespace {
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request) {
  if (Handler()) return Handler()(parent, request);
  QMessageBox box(request.Icon, request.Caption, request.Text, request.Buttons, parent);
  return QMessageBox::StandardButton(box.exec());
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace vlnovec
