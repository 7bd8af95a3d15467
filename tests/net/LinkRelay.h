#pragma once

#include <enet/enet.h>

#include <QElapsedTimer>
#include <QHostAddress>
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

// One ENet command of a datagram, as far as a test needs to know it.
struct EnetCommand {
  std::uint8_t Command = 0;  // ENET_PROTOCOL_COMMAND_*, flags masked off
  std::uint8_t Channel = 0;
  std::uint16_t ReliableSequence = 0;
  // Unreliable sends only: ENet numbers them per channel as they are queued.
  std::uint16_t UnreliableSequence = 0;
  // What it carries of a message (a send's data), within the datagram.
  std::span<const std::uint8_t> Data;
};

// The commands of one datagram of ours (checksummed, never compressed); a
// datagram it cannot follow to its end gives what it read so far.
inline std::vector<EnetCommand> EnetCommands(std::span<const std::uint8_t> datagram) {
  std::vector<EnetCommand> commands;
  if (datagram.size() < 2) return commands;
  const std::uint16_t peerId = qFromBigEndian<std::uint16_t>(datagram.data());
  std::size_t at = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  at += sizeof(enet_uint32);  // the checksum
  while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
    ENetProtocol command{};
    std::memcpy(&command, datagram.data() + at, std::min(sizeof command, datagram.size() - at));
    const std::uint8_t number = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
    const std::size_t size = enet_protocol_command_size(number);
    if (size == 0 || at + size > datagram.size()) break;
    std::size_t data = 0;
    std::uint16_t unreliable = 0;
    switch (number) {
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        data = ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        data = ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
        unreliable = ENET_NET_TO_HOST_16(command.sendUnreliable.unreliableSequenceNumber);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        data = ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        data = ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
        break;
      default:
        break;
    }
    commands.push_back({number, command.header.channelID, ENET_NET_TO_HOST_16(command.header.reliableSequenceNumber),
                        unreliable, datagram.subspan(at + size, data)});
    at += size + data;
  }
  return commands;
}

// A relay on loopback between one ENet client and a host, which passes
// every datagram the test's filter lets through and drops the others: a
// lossy link whose losses the test chooses, to play orders of arrival
// that chance gives only now and then. It can hold what it passes for a
// while too, in order, as a slow link does.
class LinkRelay {
 public:
  enum class Way { ToHost, ToClient };
  // True: the datagram goes on.
  using Filter = std::function<bool(Way, std::span<const std::uint8_t>)>;

  explicit LinkRelay(std::uint16_t hostPort) : hostPort_(hostPort) {
    front_.bind(QHostAddress::LocalHost, 0);
    back_.bind(QHostAddress::LocalHost, 0);
    QObject::connect(&front_, &QUdpSocket::readyRead, [this] {
      while (front_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = front_.receiveDatagram();
        client_ = datagram.senderAddress();
        clientPort_ = quint16(datagram.senderPort());
        Pass(Way::ToHost, datagram.data(), back_, QHostAddress::LocalHost, hostPort_);
      }
    });
    QObject::connect(&back_, &QUdpSocket::readyRead, [this] {
      while (back_.hasPendingDatagrams())
        Pass(Way::ToClient, back_.receiveDatagram().data(), front_, client_, clientPort_);
    });
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { SendDue(); });
    timer_.start(1);
  }

  // The port a client connects to instead of the host's.
  std::uint16_t Port() const { return front_.localPort(); }
  // Each way, for what comes from now on; a shorter one never lets a
  // datagram overtake one held longer.
  void SetDelayMs(int ms) { delayMs_ = ms; }

  Filter filter;

 private:
  void Pass(Way way, const QByteArray& bytes, QUdpSocket& out, const QHostAddress& to, quint16 port) {
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size()));
    if (filter && !filter(way, view)) return;
    held_.push_back({clock_.elapsed() + delayMs_, bytes, &out, to, port});
    SendDue();
  }

  void SendDue() {
    while (!held_.empty() && held_.front().DueMs <= clock_.elapsed()) {
      const Held& next = held_.front();
      next.Out->writeDatagram(next.Bytes, next.To, next.Port);
      held_.pop_front();
    }
  }

  struct Held {
    qint64 DueMs;
    QByteArray Bytes;
    QUdpSocket* Out;
    QHostAddress To;
    quint16 Port;
  };

  std::uint16_t hostPort_;
  QUdpSocket front_;  // towards the client
  QUdpSocket back_;   // towards the host
  QHostAddress client_;
  quint16 clientPort_ = 0;
  int delayMs_ = 0;
  QElapsedTimer clock_;
  QTimer timer_;
  std::deque<Held> held_;
};

}  // namespace vlnovec::net::testing
