#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "net/AddressLog.h"
#include "net/Messages.h"

struct _ENetHost;
struct _ENetPeer;

namespace vlnovec::net {

using Peer = _ENetPeer;

// What a NetSocket reports, from inside Qt's event loop.
class PeerEvents {
 public:
  virtual ~PeerEvents() = default;
  virtual void OnConnect(Peer* peer, std::uint32_t data) = 0;
  virtual void OnReceive(Peer* peer, std::uint8_t channel, std::span<const std::uint8_t> bytes) = 0;
  // data: what the other side gave its disconnect; 0 also for a time-out.
  virtual void OnDisconnect(Peer* peer, std::uint32_t data) = 0;
  // Now and then, even when nothing arrives.
  virtual void OnIdle() {}
};

// Why a connection ends, as the disconnect's data.
enum class Farewell : std::uint32_t {
  None = 0,
  HostQuits = 1,
  Malformed = 2,  // the peer sent something that is not our protocol
  Refused = 3,    // after a Refuse
  GuestLeaves = 4,
  TooSlow = 5,    // connected but never joined
};

// Sent with the connect request, so that a host drops other programs at once.
inline constexpr std::uint32_t kConnectMagic = 0x564C4E56;  // "VLNV"

// An ENet host serviced from Qt's event loop: woken by its socket and by a
// short timer for ENet's resends, pings and time-outs. Every packet is
// checksummed and no packet may be larger than our largest message. A host
// gives each address only kPeersPerAddress peers and forgets a connect
// whose handshake is not done within kHalfOpenMs. Its resends do not back
// off: each goes about a round trip after the copy before.
class NetSocket final : public QObject {
 public:
  // A host that takes connections on the port (0: the system picks one),
  // on the IPv4 address (host byte order) or, without one, on every IPv4
  // interface. Empty, with the reason, when that fails.
  static std::unique_ptr<NetSocket> Listen(std::uint16_t port, std::optional<std::uint32_t> ipv4,
                                           PeerEvents& events, QString* error);
  // A guest's side: one outgoing connection.
  static std::unique_ptr<NetSocket> Client(PeerEvents& events, QString* error);
  ~NetSocket() override;

  std::uint16_t Port() const;
  // ipv4 in host byte order.
  Peer* Connect(std::uint32_t ipv4, std::uint16_t port);
  // Queued; it goes out at the next Flush or service.
  bool Send(Peer* peer, std::uint8_t channel, const Message& message);
  // Unreliable: lost or overtaken by a newer one, it is gone.
  bool SendUnreliable(Peer* peer, std::uint8_t channel, const Message& message);
  void Flush();
  // Politely: the peer hears why once what was queued for it has gone.
  void Disconnect(Peer* peer, Farewell why);
  // At once, e.g. when the program ends.
  void DisconnectNow(Peer* peer, Farewell why);

  // ENet's resends never give up on their own before kResendGiveUpMs; the
  // owner gives up on a peer silent for kPeerTimeoutMs (SilentMs).
  static void KeepTimeouts(Peer* peer);
  // ENet's throttle drops unreliable sends whenever round trips grow, as
  // they do with every resend on a lossy link: the turns, which repeat
  // themselves anyway, would stop for a second and more. Once connected,
  // this end never throttles (nothing is sent to the peer about it).
  static void NeverThrottle(Peer* peer);
  static QString AddressOf(const Peer* peer);
  // The peer's IP address alone, without the port.
  static QString HostOf(const Peer* peer);
  // Milliseconds since the connection's first datagram came.
  qint64 AgeMs(const Peer* peer);
  qint64 NowMs() const { return clock_.elapsed(); }

  // Polled: the socket no longer wakes the loop; its owner services it at
  // the moments it chooses (a host right before each tick), and a slow timer
  // keeps the connections alive in between.
  void SetPolled(bool polled);
  // Takes in what arrived and sends what is due: resends, pings, acks.
  void Service();
  static std::uint32_t RoundTripMs(const Peer* peer);
  // How long ago the peer's last datagram came, ms, as of the last service:
  // any datagram ENet took as the peer's, turns included. ENet's own idea of
  // it is its last acknowledgement, and on a lossy link none may come for
  // seconds while a ping's resends back off, though the turns still do.
  std::uint32_t SilentMs(const Peer* peer) const;
  // ENet's view of the link, for the log line of a peer given up.
  static QString LinkOf(const Peer* peer);

  // ENet's counts of what went over the wire (headers of UDP and IP aside).
  struct Totals {
    std::uint64_t SentBytes = 0, ReceivedBytes = 0, SentDatagrams = 0, ReceivedDatagrams = 0;
  };
  Totals TakeTotals();

 private:
  NetSocket(_ENetHost* host, PeerEvents& events);
  // Notes when each connection was first seen and last heard, and resets
  // handshakes that have taken too long.
  void LookAtPeers();
  // Holds every connection's resends to ResendWaitMs apart.
  void HurryResends();
  static std::uint32_t ResendWaitMs(const Peer* peer);

  struct Seen {
    std::uint32_t ConnectId = 0;
    qint64 SinceMs = 0;
    // ENet's count of the peer's bytes, which it sets back to 0 now and
    // then, and when it last grew.
    std::uint32_t Received = 0;
    qint64 HeardMs = 0;
  };
  Seen& SeenOf(const Peer* peer);

  _ENetHost* host_;
  QElapsedTimer clock_;
  std::unordered_map<const Peer*, Seen> seen_;
  AddressLog log_;
  PeerEvents& events_;
  QSocketNotifier notifier_;
  QTimer timer_;
  // Set while Service() runs: a handler may end the owner of this socket.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vlnovec::net
