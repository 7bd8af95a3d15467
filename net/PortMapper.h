#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <thread>

#include "net/RouterMapping.h"

namespace vlnovec::net {

// Asks the router to let friends outside reach the host's UDP port: UPnP
// first, NAT-PMP where no UPnP gateway answers. All talk with the router
// happens on a thread of its own, one request after another, so the window
// never waits for it; the mapping is renewed while it is held and removed
// when hosting ends.
class PortMapper final : public QObject {
  Q_OBJECT

 public:
  enum class State { Off, Asking, Answered };

  // How long each router is waited for, and the lease asked for.
  struct Timing {
    int WaitMs;
    std::uint32_t LeaseSeconds;
  };
  static constexpr Timing kDefaultTiming{2000, 2 * 60 * 60};

  explicit PortMapper(Timing timing = kDefaultTiming);
  // As Finish().
  ~PortMapper() override;
  PortMapper(const PortMapper&) = delete;
  PortMapper& operator=(const PortMapper&) = delete;

  // Changed() follows once the router answered or was given up.
  void Open(std::uint16_t port);
  // In the background; a later Open waits until it is done.
  void Close();
  // The game ends: removes the mapping, waiting for that a few seconds at
  // most; a router that went silent is left to the lease. Idempotent.
  void Finish();

  State CurrentState() const { return state_; }
  // Valid when Answered.
  const MappingResult& Result() const { return result_; }

 signals:
  void Changed();

 private:
  struct Request {
    enum class Kind { Open, Close, Quit } What;
    std::uint16_t Port = 0;
    int Generation = 0;
  };
  // What the owner and the worker share; the worker keeps it alive, so that
  // one still waiting for a router when the game ends can be let go.
  struct Channel;

  // Only the latest request counts: one that was not begun yet is dropped.
  void Post(Request request);
  static void Run(const std::shared_ptr<Channel>& channel, Timing timing);
  static void Report(Channel& channel, int generation, const MappingResult& result);
  void Take(int generation, const MappingResult& result);

  const Timing timing_;
  std::shared_ptr<Channel> channel_;
  std::thread worker_;
  // Touched only on the owner's thread.
  int generation_ = 0;
  State state_ = State::Off;
  MappingResult result_;
};

}  // namespace vlnovec::net
