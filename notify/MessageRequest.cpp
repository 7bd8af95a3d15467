/*
 * Routes message boxes to one replaceable handler shared by the whole program, with standard error
 * as the fallback while none is set.
 */
#include "notify/MessageRequest.h"

#include <cstdio>
#include <utility>

namespace vlnovec {

namespace {
// Made on first use, so it exists even for callers during static initialisation.
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request) {
  if (Handler()) return Handler()(parent, request);
  std::fprintf(stderr, "Vlnovec: %s: %s\n", request.Caption.toLocal8Bit().constData(),
               request.Text.toLocal8Bit().constData());
  std::fflush(stderr);
  return QMessageBox::NoButton;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace vlnovec
