#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vlnovec {

// Turns SIGTERM and SIGINT into a call on the Qt thread, so that a terminal's
// Ctrl+C or a session ending closes the game as its window would: settings
// saved, temporary files deleted.
class SignalBridge final : public QObject {
  Q_OBJECT

 public:
  explicit SignalBridge(std::function<void()> onSignal, QObject* parent = nullptr);
  ~SignalBridge() override;

 private:
  void Drain();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vlnovec
