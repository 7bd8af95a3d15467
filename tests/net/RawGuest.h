#pragma once

#include <enet/enet.h>

#include <span>
#include <vector>

#include "net/MessageCodec.h"
#include "net/NetSocket.h"

namespace vlnovec::net::testing {

// A peer that speaks ENet but builds its messages by hand, to send a host
// what no well-behaved guest would. Serviced only when a test asks.
class RawGuest {
 public:
  // from: the loopback address it sends from, 127.0.0.1 unless given.
  explicit RawGuest(std::uint16_t port, std::uint32_t connectData = kConnectMagic, const char* from = nullptr) {
    enet_initialize();
    ENetAddress local{};
    if (from) enet_address_set_host_ip(&local, from);
    host_ = enet_host_create(from ? &local : nullptr, 1, kChannelCount, 0, 0);
    host_->checksum = enet_crc32;
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    peer_ = enet_host_connect(host_, &address, kChannelCount, connectData);
  }
  ~RawGuest() {
    if (host_) enet_host_destroy(host_);
  }
  // Vanishes without a word, as a killed process would.
  void Vanish() {
    enet_host_destroy(host_);
    host_ = nullptr;
  }

  void Send(std::uint8_t channel, std::span<const std::uint8_t> bytes) {
    enet_peer_send(peer_, channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }
  void Send(std::uint8_t channel, const Message& message) { Send(channel, Encode(message)); }

  // Services the connection once; what arrives is kept.
  void Pump() {
    if (!host_) return;
    ENetEvent event;
    while (enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        disconnected = true;
        farewell = event.data;
      }
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (auto m = Decode({event.packet->data, event.packet->dataLength})) received.push_back(*m);
        enet_packet_destroy(event.packet);
      }
    }
  }

  template <typename T>
  const T* Last() const {
    for (auto it = received.rbegin(); it != received.rend(); ++it)
      if (const auto* m = std::get_if<T>(&*it)) return m;
    return nullptr;
  }

  bool connected = false;
  bool disconnected = false;
  bool answered = false;  // for a test that answers its Hello once
  std::uint32_t farewell = 0;
  std::vector<Message> received;

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
};

}  // namespace vlnovec::net::testing
