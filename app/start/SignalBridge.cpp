/*
 * Carries end signals from the handler to the Qt event loop over a socket pair: OnSignal writes a
 * byte into one end, a notifier on the other calls Drain, and that runs onSignal_. The pair is
 * shared by the process and closed by the bridge's destructor, so only one bridge may exist at a
 * time.
 */
#include "app/start/SignalBridge.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vlnovec {

namespace {
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(std::size(kEndSignals));
int gSignalFds[2] = {-1, -1};
// Which of kEndSignals the game catches: not those it was started with
// ignored (nohup, a background job of a shell).
bool gCaught[kSignalCount] = {};

void OnSignal(int) {
  // Only async-signal-safe work here: wake the Qt thread through the socket.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gSignalFds[0], &byte, 1);
  // write may change errno, which the interrupted code could be about to read.
  errno = saved;
}
}  // namespace

void InstallEndSignals() {
  // A repeated call keeps the first pair, with the bytes already waiting in it.
  if (gSignalFds[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalFds) != 0) return;
  ::fcntl(gSignalFds[0], F_SETFL, O_NONBLOCK);
  ::fcntl(gSignalFds[1], F_SETFL, O_NONBLOCK);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < kSignalCount; ++i) {
    struct sigaction inherited {};
    if (::sigaction(kEndSignals[i], nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
      continue;
    gCaught[i] = ::sigaction(kEndSignals[i], &action, nullptr) == 0;
  }
}

SignalBridge::SignalBridge(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  InstallEndSignals();
  if (gSignalFds[1] < 0) return;
  notifier_ = new QSocketNotifier(gSignalFds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalBridge::Drain);
}

SignalBridge::~SignalBridge() {
  // Handlers go before the sockets close, or a late signal would write to a closed descriptor.
  for (int i = 0; i < kSignalCount; ++i) {
    if (gCaught[i]) ::signal(kEndSignals[i], SIG_DFL);
    gCaught[i] = false;
  }
  if (gSignalFds[0] >= 0) {
    ::close(gSignalFds[0]);
    ::close(gSignalFds[1]);
    gSignalFds[0] = gSignalFds[1] = -1;
  }
}

void SignalBridge::Drain() {
  char buffer[64];
  // Reads until the socket is empty, so signals that piled up share one call.
  while (::read(gSignalFds[1], buffer, sizeof buffer) > 0) {
  }
  if (onSignal_) onSignal_();
}

}  // namespace vlnovec
