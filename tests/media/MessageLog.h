#pragma once

#include <vector>

#include "notify/MessageRequest.h"

namespace vlnovec::testing {

// Answers every message box with OK and keeps what was asked, for as long as
// it lives.
class MessageLog {
 public:
  MessageLog()
      : previous_(SetMessageBoxHandler([this](QWidget*, const MessageRequest& request) {
          shown_.push_back(request);
          return QMessageBox::Ok;
        })) {}
  ~MessageLog() { SetMessageBoxHandler(previous_); }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  const std::vector<MessageRequest>& Shown() const { return shown_; }

 private:
  std::vector<MessageRequest> shown_;
  MessageBoxHandler previous_;
};

}  // namespace vlnovec::testing
