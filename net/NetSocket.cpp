/*
 * Runs an ENet host inside Qt's event loop and passes its events to a PeerEvents. The socket
 * notifier, the timer or the owner calls Service, which shortens resend waits, hands out a bounded
 * number of events and then looks over the peers. A handler may delete the socket meanwhile, so
 * Service and the timer's lambda hold their own copy of the alive flag and touch no member once it
 * is false. Sends wait in ENet's queues until a Flush or the next service. Times per connection
 * are kept by peer slot and checked against the connection's id, since ENet reuses slots.
 */
#include "net/NetSocket.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <QHostAddress>
#include <algorithm>
#include <QtEndian>

#include "net/MessageCodec.h"

namespace vlnovec::net {

namespace {

// Often enough for resends on a lossy link to go out on time; each wake-up
// costs a few microseconds.
constexpr int kServiceIntervalMs = 30;
// While polled, only to keep connections alive (pings, time-outs).
constexpr int kPolledIntervalMs = 100;
// A flood of datagrams must not keep the game from its ticks: after this
// many events the loop runs again and the socket wakes us for the rest.
constexpr int kMostEventsAtOnce = 256;
// Limits the received data ENet holds for a peer until it is delivered: 65536 bytes.
constexpr std::size_t kMaxWaitingData = 64 * 1024;

// The static runs ENet's start-up once per process; a failure is remembered and not tried again.
bool EnsureEnet() {
  static const bool ok = enet_initialize() == 0;
  return ok;
}

// A null address makes a host for outgoing connections only. On failure the result is null, and
// the reason is written if error is given.
_ENetHost* MakeHost(const ENetAddress* address, std::size_t peers, QString* error) {
  if (!EnsureEnet()) {
    if (error) *error = QStringLiteral("ENet could not start");
    return nullptr;
  }
  ENetHost* host = enet_host_create(address, peers, kChannelCount, 0, 0);
  if (!host) {
    if (error)
      *error = address ? QStringLiteral("UDP port %1 cannot be opened (is it in use?)").arg(address->port)
                       : QStringLiteral("no UDP socket");
    return nullptr;
  }
  // Both ends must use the same checksum or ENet drops the datagrams, so Listen and Client both
  // get their host here.
  host->checksum = enet_crc32;
  host->maximumPacketSize = kMaxMessageSize;
  host->maximumWaitingData = kMaxWaitingData;
  return host;
}

}  // namespace

// Takes ownership of the host, which must not be null, since the notifier needs its socket.
NetSocket::NetSocket(_ENetHost* host, PeerEvents& events)
    : host_(host), events_(events), notifier_(host->socket, QSocketNotifier::Read) {
  clock_.start();
  connect(&notifier_, &QSocketNotifier::activated, this, &NetSocket::Service);
  timer_.setInterval(kServiceIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Copied to the stack first: if a handler deletes this object during Service, the flag can
    // still be read and events_ is left alone.
    const std::shared_ptr<bool> alive = alive_;
    Service();
    if (*alive) events_.OnIdle();
  });
  timer_.start();
}

NetSocket::~NetSocket() {
  *alive_ = false;
  // Sends what is still queued, such as a last disconnect, but does not wait for it to be
  // acknowledged.
  enet_host_flush(host_);
  enet_host_destroy(host_);
}

std::unique_ptr<NetSocket> NetSocket::Listen(std::uint16_t port, std::optional<std::uint32_t> ipv4,
                                             PeerEvents& events, QString* error) {
  ENetAddress address{};
  address.host = ipv4 ? qToBigEndian(*ipv4) : ENET_HOST_ANY;
  address.port = port;
  _ENetHost* host = MakeHost(&address, kHostPeers, error);
  if (!host) return nullptr;
  // ENet turns down a further connect from an IP address that already has this many peers.
  host->duplicatePeers = kPeersPerAddress;
  return std::unique_ptr<NetSocket>(new NetSocket(host, events));
}

std::unique_ptr<NetSocket> NetSocket::Client(PeerEvents& events, QString* error) {
  _ENetHost* host = MakeHost(nullptr, 1, error);
  if (!host) return nullptr;
  return std::unique_ptr<NetSocket>(new NetSocket(host, events));
}

// Asks the socket itself, because after Listen with port 0 only the system knows the number. 0
// means it could not be read.
std::uint16_t NetSocket::Port() const {
  ENetAddress address{};
  if (enet_socket_get_address(host_->socket, &address) != 0) return 0;
  return address.port;
}

// Only begins the connect; OnConnect tells when it is done. Null when no peer slot is free, and a
// Client has just one.
Peer* NetSocket::Connect(std::uint32_t ipv4, std::uint16_t port) {
  ENetAddress address{};
  address.host = qToBigEndian(ipv4);
  address.port = port;
  return enet_host_connect(host_, &address, kChannelCount, kConnectMagic);
}

namespace {
bool SendPacket(Peer* peer, std::uint8_t channel, const Message& message, std::uint32_t flags) {
  const std::vector<std::uint8_t> bytes = Encode(message);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
  if (!packet) return false;
  // ENet owns the packet once this succeeds; on failure it is still ours to destroy.
  if (enet_peer_send(peer, channel, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}
}  // namespace

bool NetSocket::Send(Peer* peer, std::uint8_t channel, const Message& message) {
  return SendPacket(peer, channel, message, ENET_PACKET_FLAG_RELIABLE);
}

bool NetSocket::SendUnreliable(Peer* peer, std::uint8_t channel, const Message& message) {
  return SendPacket(peer, channel, message, 0);
}

void NetSocket::Flush() { enet_host_flush(host_); }

void NetSocket::SetPolled(bool polled) {
  notifier_.setEnabled(!polled);
  timer_.setInterval(polled ? kPolledIntervalMs : kServiceIntervalMs);
}

void NetSocket::Disconnect(Peer* peer, Farewell why) {
  enet_peer_disconnect_later(peer, std::uint32_t(why));
}

// ENet raises no disconnect event on this side for such a peer, so the caller must not wait for
// OnDisconnect.
void NetSocket::DisconnectNow(Peer* peer, Farewell why) {
  enet_peer_disconnect_now(peer, std::uint32_t(why));
}

void NetSocket::KeepTimeouts(Peer* peer) {
  // A limit no resend count reaches: only the silence counts.
  constexpr std::uint32_t kNoResendLimit = 4096;
  enet_peer_timeout(peer, kNoResendLimit, kResendGiveUpMs, kResendGiveUpMs);
}

// At full scale ENet lets every unreliable packet through, and with a deceleration of 0 a growing
// round trip cannot lower it again.
void NetSocket::NeverThrottle(Peer* peer) {
  peer->packetThrottle = peer->packetThrottleLimit = ENET_PEER_PACKET_THROTTLE_SCALE;
  peer->packetThrottleDeceleration = 0;
}

QString NetSocket::AddressOf(const Peer* peer) {
  return QStringLiteral("%1:%2")
      .arg(QHostAddress(qFromBigEndian(peer->address.host)).toString())
      .arg(peer->address.port);
}

std::uint32_t NetSocket::RoundTripMs(const Peer* peer) { return peer->roundTripTime; }
QString NetSocket::HostOf(const Peer* peer) {
  return QHostAddress(qFromBigEndian(peer->address.host)).toString();
}

// Finds the peer's record or starts one. A differing ConnectId means the slot now serves another
// connection, so the old times are replaced.
NetSocket::Seen& NetSocket::SeenOf(const Peer* peer) {
  const Seen first{peer->connectID, NowMs(), peer->incomingDataTotal, NowMs()};
  const auto [entry, fresh] = seen_.try_emplace(peer, first);
  if (!fresh && entry->second.ConnectId != peer->connectID) entry->second = first;
  return entry->second;
}

qint64 NetSocket::AgeMs(const Peer* peer) { return NowMs() - SeenOf(peer).SinceMs; }

void NetSocket::LookAtPeers() {
  const qint64 now = NowMs();
  for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) {
      seen_.erase(peer);
      continue;
    }
    Seen& seen = SeenOf(peer);
    // Grown, or set back and grown again: something came.
    if (peer->incomingDataTotal != seen.Received && peer->incomingDataTotal != 0) seen.HeardMs = now;
    // Stored even when the count fell: after 5000, a 0 does not count as hearing the peer, but a
    // following 300 does.
    seen.Received = peer->incomingDataTotal;
    if (now - seen.SinceMs <= kHalfOpenMs || peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
    log_.Note(HostOf(peer), AddressOf(peer), QStringLiteral("forgot a connect from %1: its handshake was not finished"), now);
    // Frees the slot without an event; the owner was never told of this connection, as its
    // handshake had not finished.
    enet_peer_reset(peer);
    seen_.erase(peer);
  }
  log_.Flush(now);
}

std::uint32_t NetSocket::ResendWaitMs(const Peer* peer) {
  return std::clamp(peer->roundTripTime + kResendSlackMs, kLeastResendMs, kMostResendMs);
}

// ENet doubles a reliable command's wait with each resend; this caps it again. If ResendWaitMs
// gives 100, a wait of 400 drops to 100 and one of 60 stays.
void NetSocket::HurryResends() {
  for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) continue;
    ENetList& sent = peer->sentReliableCommands;
    if (enet_list_empty(&sent)) continue;
    const std::uint32_t wait = ResendWaitMs(peer);
    for (ENetListIterator at = enet_list_begin(&sent); at != enet_list_end(&sent); at = enet_list_next(at)) {
      // The cast works because the list node is the first member of an ENetOutgoingCommand.
      auto* command = reinterpret_cast<ENetOutgoingCommand*>(at);
      command->roundTripTimeout = std::min(command->roundTripTimeout, wait);
    }
    // ENet looks at the resends again once the oldest one's time is up.
    const auto* oldest = reinterpret_cast<const ENetOutgoingCommand*>(enet_list_front(&sent));
    peer->nextTimeout = oldest->sentTime + oldest->roundTripTimeout;
  }
}

// Takes the shorter of two silences: with the last acknowledgement 3000 ms ago but bytes noted 40
// ms ago, the result is 40. Without a record of this very connection only the acknowledgement
// counts.
std::uint32_t NetSocket::SilentMs(const Peer* peer) const {
  const std::uint32_t acknowledged = ENET_TIME_DIFFERENCE(enet_time_get(), peer->lastReceiveTime);
  const auto seen = seen_.find(peer);
  if (seen == seen_.end() || seen->second.ConnectId != peer->connectID) return acknowledged;
  return std::min(acknowledged, std::uint32_t(NowMs() - seen->second.HeardMs));
}

QString NetSocket::LinkOf(const Peer* peer) {
  return QStringLiteral("round trip %1 ms, %2 % lost, last acknowledgement %3 ms ago, %4 bytes unacknowledged")
      .arg(peer->roundTripTime)
      .arg(double(peer->packetLoss) * 100 / double(ENET_PEER_PACKET_LOSS_SCALE), 0, 'f', 1)
      .arg(ENET_TIME_DIFFERENCE(enet_time_get(), peer->lastReceiveTime))
      .arg(peer->reliableDataInTransit);
}

// Sets the counts back to zero, so each call covers the time since the one before and ENet's
// 32-bit counters are kept from growing on.
NetSocket::Totals NetSocket::TakeTotals() {
  Totals t{host_->totalSentData, host_->totalReceivedData, host_->totalSentPackets,
           host_->totalReceivedPackets};
  host_->totalSentData = host_->totalReceivedData = 0;
  host_->totalSentPackets = host_->totalReceivedPackets = 0;
  return t;
}

void NetSocket::Service() {
  const std::shared_ptr<bool> alive = alive_;
  // What a Flush sent since the last service still has ENet's own wait.
  HurryResends();
  ENetEvent event;
  for (int i = 0; i < kMostEventsAtOnce && *alive; ++i) {
    // A timeout of 0 never blocks the event loop; 0 means nothing is left and a negative result is
    // an error.
    if (enet_host_service(host_, &event, 0) <= 0) break;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        events_.OnConnect(event.peer, event.data);
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        ENetPacket* packet = event.packet;
        // The span points into the packet destroyed just below, so a handler must copy what it
        // wants to keep.
        events_.OnReceive(event.peer, event.channelID,
                          std::span<const std::uint8_t>(packet->data, packet->dataLength));
        enet_packet_destroy(packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT:
        events_.OnDisconnect(event.peer, event.data);
        break;
      default:
        break;
    }
  }
  if (!*alive) return;
  LookAtPeers();
  // Run again for what was sent or resent during the loop, which carries ENet's own wait.
  HurryResends();
}

}  // namespace vlnovec::net
