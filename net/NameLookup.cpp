/*
 * Resolves a host name on a detached thread and reports it on the object's own thread through a
 * signal. The two sides meet only in a mutex-guarded block that both own, which a timer polls
 * until it is marked done.
 */
#include "net/NameLookup.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QtEndian>
#include <mutex>
#include <thread>

namespace vlnovec::net {

namespace {
// How often the window's thread looks whether the answer has come.
constexpr int kPollMs = 20;
}  // namespace

struct NameLookup::Shared {
  std::mutex Mutex;
  bool Done = false;
  Result Answer;
};

NameLookup::NameLookup(const QString& name) : shared_(std::make_shared<Shared>()) {
  // The thread holds its own shared_ptr and a copy of the name, never this, so the object may be
  // destroyed while getaddrinfo still blocks. A failed lookup also sets Done, with no addresses.
  std::thread([shared = shared_, host = name.toUtf8().toStdString()] {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    Result result;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0) {
      for (const addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_family == AF_INET)
          result.Ipv4.push_back(qFromBigEndian(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr));
        else if (a->ai_family == AF_INET6)
          result.Ipv6 = true;
      }
      freeaddrinfo(found);
    }
    const std::lock_guard lock(shared->Mutex);
    shared->Answer = std::move(result);
    shared->Done = true;
  }).detach();
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, [this] {
    Result answer;
    {
      // The lock ends with this block, before the signal runs its slots.
      const std::lock_guard lock(shared_->Mutex);
      if (!shared_->Done) return;
      answer = shared_->Answer;
    }
    poll_.stop();
    emit Finished(answer);
  });
  poll_.start();
}

NameLookup::~NameLookup() = default;

}  // namespace vlnovec::net
