#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vlnovec {

// Catches SIGTERM, SIGINT and SIGHUP from now on, but for those the game was
// started with ignored (under nohup, say), which stay ignored. Call it first
// thing, before the application object exists: a signal that comes before
// the bridge below waits for it instead of killing the game half-way through
// its start.
void InstallEndSignals();

// Turns those signals into a call on the Qt thread, so that a terminal's
// Ctrl+C, a closed terminal or a session ending closes the game as its window
// would: settings saved, the network closed.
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
