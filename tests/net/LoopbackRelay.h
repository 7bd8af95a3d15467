#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <QUdpSocket>
#include <cstdint>
#include <functional>

namespace vlnovec::net::testing {

// One guest's link to a host, through this process on loopback: each
// datagram either way goes on unless the test's rule drops it. Serviced by
// the event loop the test runs anyway.
class LoopbackRelay {
 public:
  // toHost: which way the datagram goes; true drops it.
  using Drop = std::function<bool(bool toHost, const QByteArray& datagram)>;

  explicit LoopbackRelay(std::uint16_t hostPort) : hostPort_(hostPort) {
    guestSide_.bind(QHostAddress::LocalHost, 0);
    hostSide_.bind(QHostAddress::LocalHost, 0);
    QObject::connect(&guestSide_, &QUdpSocket::readyRead, [this] {
      while (guestSide_.hasPendingDatagrams()) {
        const QNetworkDatagram d = guestSide_.receiveDatagram();
        guest_ = d.senderAddress();
        guestPort_ = std::uint16_t(d.senderPort());
        if (!drop_ || !drop_(true, d.data())) hostSide_.writeDatagram(d.data(), QHostAddress::LocalHost, hostPort_);
      }
    });
    QObject::connect(&hostSide_, &QUdpSocket::readyRead, [this] {
      while (hostSide_.hasPendingDatagrams()) {
        const QNetworkDatagram d = hostSide_.receiveDatagram();
        if (guestPort_ != 0 && (!drop_ || !drop_(false, d.data())))
          guestSide_.writeDatagram(d.data(), guest_, guestPort_);
      }
    });
  }

  // Where the guest connects to.
  std::uint16_t Port() const { return guestSide_.localPort(); }
  void SetDrop(Drop drop) { drop_ = std::move(drop); }

  // What ENet's datagram header says (our hosts checksum every datagram):
  // whether it carries a reliable command or an acknowledgement, the two
  // things ENet's own idea of a peer's last answer rests on.
  static bool CarriesReliableOrAck(const QByteArray& datagram) {
    constexpr std::uint16_t kSentTimeFlag = 0x4000;  // set with every reliable command
    constexpr int kChecksumBytes = 4;
    constexpr std::uint8_t kAcknowledge = 1;  // acknowledgements go first in a datagram
    if (datagram.size() < 2) return false;
    const auto peerId = std::uint16_t(std::uint8_t(datagram[0]) << 8 | std::uint8_t(datagram[1]));
    if (peerId & kSentTimeFlag) return true;
    const int command = 2 + kChecksumBytes;
    return datagram.size() > command && (std::uint8_t(datagram[command]) & 0x0F) == kAcknowledge;
  }

 private:
  std::uint16_t hostPort_;
  QUdpSocket guestSide_, hostSide_;
  QHostAddress guest_;
  std::uint16_t guestPort_ = 0;
  Drop drop_;
};

}  // namespace vlnovec::net::testing
