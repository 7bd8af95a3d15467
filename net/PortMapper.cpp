#include "net/PortMapper.h"

#include <chrono>

#include "net/NatPmpMapping.h"
#include "net/UpnpMapping.h"

namespace vlnovec::net {

namespace {
using Clock = std::chrono::steady_clock;
// A renewal the router did not answer is tried again this much later.
constexpr std::chrono::seconds kRenewRetry{60};
}  // namespace

PortMapper::PortMapper(Timing timing) : timing_(timing) {}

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
  worker_.join();
  state_ = State::Off;
}

void PortMapper::Post(Request request) {
  {
    const std::lock_guard lock(mutex_);
    pending_ = request;
  }
  wake_.notify_one();
  if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
}

void PortMapper::Run() {
  std::unique_ptr<RouterMapping> router;
  std::uint16_t port = 0;
  int generation = 0;
  const char* via = nullptr;
  bool renewing = false;
  Clock::time_point renewAt;
  for (;;) {
    std::unique_lock lock(mutex_);
    const auto asked = [this] { return pending_.has_value(); };
    if (renewing) {
      if (!wake_.wait_until(lock, renewAt, asked)) {
        lock.unlock();
        MappingResult result = router->Open(port, timing_.LeaseSeconds);
        result.Via = via;
        Report(generation, result);
        renewAt = Clock::now() + (result.What == MappingResult::Kind::Open
                                      ? std::chrono::seconds(timing_.LeaseSeconds / 2)
                                      : kRenewRetry);
        continue;
      }
    } else {
      wake_.wait(lock, asked);
    }
    const Request request = *std::exchange(pending_, std::nullopt);
    lock.unlock();

    // Whatever comes next, the mapping we hold goes first.
    if (router) router->Close();
    router.reset();
    renewing = false;
    if (request.What == Request::Kind::Quit) return;
    if (request.What == Request::Kind::Close) continue;

    port = request.Port;
    generation = request.Generation;
    via = "UPnP";
    router = FindUpnpRouter(timing_.WaitMs);
    if (!router) {
      via = "NAT-PMP";
      router = FindNatPmpRouter(timing_.WaitMs);
    }
    MappingResult result;
    if (router) {
      result = router->Open(port, timing_.LeaseSeconds);
      result.Via = via;
    }
    Report(generation, result);
    renewing = result.What == MappingResult::Kind::Open;
    renewAt = Clock::now() + std::chrono::seconds(timing_.LeaseSeconds / 2);
    if (!renewing) router.reset();
  }
}

void PortMapper::Report(int generation, const MappingResult& result) {
  QMetaObject::invokeMethod(
      this,
      [this, generation, result] {
        // An answer to a request since superseded is not shown.
        if (generation != generation_) return;
        state_ = State::Answered;
        result_ = result;
        emit Changed();
      },
      Qt::QueuedConnection);
}

}  // namespace vlnovec::net
