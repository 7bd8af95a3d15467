/*
 * Keeps a port mapping open on the router from a worker thread, so that waiting for the router
 * does not hold up the owner. Open, Close and Finish leave a request in a shared Channel, and the
 * worker's answers come back through Report, which queues Take on the owner's thread. Each of
 * those calls raises the generation, by which Take tells a current answer from an old one.
 */
#include "net/PortMapper.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "net/NatPmpMapping.h"
#include "net/UpnpMapping.h"

namespace vlnovec::net {

namespace {
using Clock = std::chrono::steady_clock;
// A renewal the router did not answer is tried again this much later.
constexpr std::chrono::seconds kRenewRetry{60};
// How long the game's end waits for the mapping to go.
constexpr std::chrono::seconds kFinishWait{3};
}  // namespace

// Wake serves both ways: it tells the worker of a request and Finish that the worker is done.
// Shared ownership keeps this alive for a worker that Finish had to detach.
struct PortMapper::Channel {
  std::mutex Mutex;
  std::condition_variable Wake;
  std::optional<Request> Pending;
  bool Done = false;              // the worker has returned
  PortMapper* Owner = nullptr;    // null once the owner stopped listening
};

PortMapper::PortMapper(Timing timing) : timing_(timing), channel_(std::make_shared<Channel>()) {
  channel_->Owner = this;
}

PortMapper::~PortMapper() { Finish(); }

void PortMapper::Open(std::uint16_t port) {
  ++generation_;
  state_ = State::Asking;
  result_ = {};
  Post({Request::Kind::Open, port, generation_});
  emit Changed();
}

void PortMapper::Close() {
  ++generation_;
  const bool wasOn = state_ != State::Off;
  state_ = State::Off;
  result_ = {};
  // Nothing was ever asked: no thread to start just to say nothing.
  if (worker_.joinable()) Post({Request::Kind::Close, 0, generation_});
  if (wasOn) emit Changed();
}

void PortMapper::Finish() {
  if (!worker_.joinable()) return;
  ++generation_;
  Post({Request::Kind::Quit, 0, generation_});
  bool done = false;
  {
    std::unique_lock lock(channel_->Mutex);
    done = channel_->Wake.wait_for(lock, kFinishWait, [this] { return channel_->Done; });
    // Cleared under the lock Report takes, so a detached worker can queue nothing more for this
    // object.
    channel_->Owner = nullptr;
  }
  // Destroying a thread that is neither joined nor detached would end the program.
  if (done)
    worker_.join();
  else
    worker_.detach();
  state_ = State::Off;
  // Should anything be asked after all, a new worker starts afresh.
  channel_ = std::make_shared<Channel>();
  channel_->Owner = this;
}

// There is one slot, so a newer request replaces one not yet taken: after a quick Open and Close
// the worker may see only the Close.
void PortMapper::Post(Request request) {
  {
    const std::lock_guard lock(channel_->Mutex);
    channel_->Pending = request;
  }
  channel_->Wake.notify_all();
  // A worker started here missed the notify, but finds the request already stored.
  if (!worker_.joinable()) worker_ = std::thread(&PortMapper::Run, channel_, timing_);
}

void PortMapper::Run(const std::shared_ptr<Channel>& shared, Timing timing) {
  Channel& channel = *shared;
  std::unique_ptr<RouterMapping> router;
  std::uint16_t port = 0;
  int generation = 0;
  const char* via = nullptr;
  bool renewing = false;
  Clock::time_point renewAt;
  for (;;) {
    std::unique_lock lock(channel.Mutex);
    const auto asked = [&channel] { return channel.Pending.has_value(); };
    if (renewing) {
      // False means the renewal time came with nothing asked; a waiting request goes first.
      if (!channel.Wake.wait_until(lock, renewAt, asked)) {
        lock.unlock();
        MappingResult result = router->Open(port, timing.LeaseSeconds);
        result.Via = via;
        Report(channel, generation, result);
        // With a lease of 3600 seconds the next renewal comes after 1800; after a failed one,
        // after 60.
        renewAt = Clock::now() + (result.What == MappingResult::Kind::Open
                                      ? std::chrono::seconds(timing.LeaseSeconds / 2)
                                      : kRenewRetry);
        continue;
      }
    } else {
      channel.Wake.wait(lock, asked);
    }
    const Request request = *std::exchange(channel.Pending, std::nullopt);
    lock.unlock();

    // Whatever comes next, the mapping we hold goes first.
    if (router) router->Close();
    router.reset();
    renewing = false;
    if (request.What == Request::Kind::Quit) {
      const std::lock_guard done(channel.Mutex);
      channel.Done = true;
      channel.Wake.notify_all();
      return;
    }
    if (request.What == Request::Kind::Close) continue;

    port = request.Port;
    generation = request.Generation;
    // NAT-PMP is tried only when no UPnP router is found, not when one is found but refuses.
    via = "UPnP";
    router = FindUpnpRouter(timing.WaitMs);
    if (!router) {
      via = "NAT-PMP";
      router = FindNatPmpRouter(timing.WaitMs);
    }
    MappingResult result;
    if (router) {
      result = router->Open(port, timing.LeaseSeconds);
      result.Via = via;
    }
    Report(channel, generation, result);
    renewing = result.What == MappingResult::Kind::Open;
    renewAt = Clock::now() + std::chrono::seconds(timing.LeaseSeconds / 2);
    // A failed first attempt is not repeated; the worker waits for the next request.
    if (!renewing) router.reset();
  }
}

// Holding the lock while queuing keeps Finish from letting the owner go between the check and the
// call.
void PortMapper::Report(Channel& channel, int generation, const MappingResult& result) {
  const std::lock_guard lock(channel.Mutex);
  if (!channel.Owner) return;
  PortMapper* owner = channel.Owner;
  QMetaObject::invokeMethod(
      owner, [owner, generation, result] { owner->Take(generation, result); }, Qt::QueuedConnection);
}

void PortMapper::Take(int generation, const MappingResult& result) {
  // An answer to a request since superseded is not shown.
  if (generation != generation_) return;
  state_ = State::Answered;
  result_ = result;
  emit Changed();
}

}  // namespace vlnovec::net
