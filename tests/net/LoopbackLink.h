#pragma once

#include <enet/enet.h>

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>
#include <cstring>
#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace vlnovec::net::testing {

// One ENet command as it travels inside a datagram.
struct WireCommand {
  std::uint8_t Type = 0;  // ENET_PROTOCOL_COMMAND_…
  std::uint8_t Channel = 0;
  std::uint16_t ReliableSequence = 0;
  std::uint16_t UnreliableSequence = 0;  // unreliable sends only
};

// The commands of one of our datagrams (checksummed, never compressed).
inline std::vector<WireCommand> CommandsOf(std::span<const std::uint8_t> datagram) {
  std::vector<WireCommand> commands;
  if (datagram.size() < 2) return commands;
  const std::uint16_t peerId = qFromBigEndian<std::uint16_t>(datagram.data());
  std::size_t at = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : 2;
  at += sizeof(enet_uint32);
  while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
    ENetProtocol command;
    std::memset(&command, 0, sizeof command);
    std::memcpy(&command, datagram.data() + at, std::min(sizeof command, datagram.size() - at));
    const std::uint8_t type = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
    const std::size_t size = enet_protocol_command_size(type);
    if (size == 0 || at + size > datagram.size()) break;
    std::size_t data = 0;
    WireCommand found{type, command.header.channelID, qFromBigEndian(command.header.reliableSequenceNumber), 0};
    switch (type) {
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: data = qFromBigEndian(command.sendReliable.dataLength); break;
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        data = qFromBigEndian(command.sendUnreliable.dataLength);
        found.UnreliableSequence = qFromBigEndian(command.sendUnreliable.unreliableSequenceNumber);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: data = qFromBigEndian(command.sendUnsequenced.dataLength); break;
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: data = qFromBigEndian(command.sendFragment.dataLength); break;
      default: break;
    }
    commands.push_back(found);
    at += size + data;
  }
  return commands;
}

// A link between one guest and a host on loopback, run by the test's own
// event loop: the guest connects to Port(), and every datagram is passed on
// after the delay the link has when it comes, in order, unless the filter
// drops it. Nothing is lost by chance.
class LoopbackLink : public QObject {
 public:
  enum class Way { ToHost, ToGuest };
  // True: the datagram is dropped.
  using Filter = std::function<bool(Way, std::span<const std::uint8_t>)>;

  explicit LoopbackLink(std::uint16_t hostPort) : hostPort_(hostPort) {
    guestSide_.bind(QHostAddress::LocalHost, 0);
    hostSide_.bind(QHostAddress::LocalHost, 0);
    clock_.start();
    connect(&guestSide_, &QUdpSocket::readyRead, this, [this] { Take(guestSide_, Way::ToHost); });
    connect(&hostSide_, &QUdpSocket::readyRead, this, [this] { Take(hostSide_, Way::ToGuest); });
    connect(&timer_, &QTimer::timeout, this, &LoopbackLink::PassDue);
    timer_.start(1);
  }

  std::uint16_t Port() const { return guestSide_.localPort(); }
  // Each way, for the datagrams that come from now on.
  void SetDelayMs(int ms) { delayMs_ = ms; }
  void SetFilter(Filter filter) { filter_ = std::move(filter); }

 private:
  struct Pending {
    qint64 DueMs;
    Way Direction;
    QByteArray Data;
  };

  void Take(QUdpSocket& socket, Way way) {
    while (socket.hasPendingDatagrams()) {
      const QNetworkDatagram datagram = socket.receiveDatagram();
      if (way == Way::ToHost) {
        guestAddress_ = datagram.senderAddress();
        guestPort_ = quint16(datagram.senderPort());
      }
      const QByteArray data = datagram.data();
      const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()));
      if (filter_ && filter_(way, bytes)) continue;
      queue_.push_back({clock_.elapsed() + delayMs_, way, data});
    }
    PassDue();
  }

  // In the order they came: a shorter delay never lets one overtake another.
  void PassDue() {
    while (!queue_.empty() && queue_.front().DueMs <= clock_.elapsed()) {
      const Pending& next = queue_.front();
      if (next.Direction == Way::ToHost) hostSide_.writeDatagram(next.Data, QHostAddress::LocalHost, hostPort_);
      else guestSide_.writeDatagram(next.Data, guestAddress_, guestPort_);
      queue_.pop_front();
    }
  }

  std::uint16_t hostPort_;
  QUdpSocket guestSide_, hostSide_;
  QHostAddress guestAddress_;
  quint16 guestPort_ = 0;
  QElapsedTimer clock_;
  QTimer timer_;
  int delayMs_ = 0;
  Filter filter_;
  std::deque<Pending> queue_;
};

}  // namespace vlnovec::net::testing
