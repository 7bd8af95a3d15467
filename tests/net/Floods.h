#pragma once

#include <enet/enet.h>

#include <QString>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "net/JoinProof.h"
#include "net/RawGuest.h"

namespace vlnovec::net::testing {

// What one address throws at a host to keep others out, a step at a time:
// the flood tests step it from their event loop, net_flood in a loop.

// Twenty ENet connects a step from a new port of the address, never
// answered: each waits in the host's handshake.
class HalfOpenFlood {
 public:
  HalfOpenFlood(std::uint16_t port, const char* from) : from_(from) {
    enet_initialize();
    enet_address_set_host_ip(&to_, "127.0.0.1");
    to_.port = port;
  }
  ~HalfOpenFlood() {
    for (ENetHost* h : senders_) enet_host_destroy(h);
  }
  void Step() {
    // The oldest go, silently, so the open sockets stay few.
    constexpr std::size_t kMostSenders = 50;
    constexpr int kConnectsAStep = 20;
    if (senders_.size() == kMostSenders) {
      enet_host_destroy(senders_.front());
      senders_.pop_front();
    }
    ENetAddress from{};
    enet_address_set_host_ip(&from, from_.c_str());
    ENetHost* h = enet_host_create(&from, kConnectsAStep, kChannelCount, 0, 0);
    if (!h) return;
    h->checksum = enet_crc32;
    for (int i = 0; i < kConnectsAStep; ++i) enet_host_connect(h, &to_, kChannelCount, kConnectMagic);
    enet_host_flush(h);
    senders_.push_back(h);
    sent += kConnectsAStep;
  }
  int sent = 0;

 private:
  std::string from_;
  ENetAddress to_{};
  std::deque<ENetHost*> senders_;
};

// Twenty connections from the address that finish their handshake and
// never join, each one let go replaced at once; or, given a password, each
// answers its Hello with a Join of that (wrong) one and goes again when
// refused.
class ConnectionFlood {
 public:
  ConnectionFlood(std::uint16_t port, const char* from, std::optional<QString> password = {})
      : port_(port), from_(from), password_(std::move(password)) {}
  void Step() {
    for (auto it = pool_.begin(); it != pool_.end();) {
      RawGuest& raw = **it;
      raw.Pump();
      if (password_ && !raw.answered) {
        if (const Hello* hello = raw.Last<Hello>()) {
          raw.Send(kGameChannel, Join{kProtocolVersion, "1.0", AnswerChallenge(*password_, hello->Nonce), {{"X", true}}});
          raw.answered = true;
        }
      }
      if (raw.disconnected) {
        if (raw.Last<Refuse>()) ++refusals;
        it = pool_.erase(it);
      } else {
        ++it;
      }
    }
    while (pool_.size() < 20) {
      pool_.push_back(std::make_unique<RawGuest>(port_, kConnectMagic, from_.c_str()));
      ++connects;
    }
  }
  int connects = 0;
  int refusals = 0;

 private:
  std::uint16_t port_;
  std::string from_;
  std::optional<QString> password_;
  std::list<std::unique_ptr<RawGuest>> pool_;
};

}  // namespace vlnovec::net::testing
