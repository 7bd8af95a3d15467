#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "net/Endpoint.h"

namespace vlnovec::net {

// What the network dialog asks of the game: host, join, stop, and how things
// stand. The program implements it over its sessions.
class NetControl : public QObject {
  Q_OBJECT

 public:
  enum class Mode { Local, Hosting, Joining, Joined };

  virtual Mode CurrentMode() const = 0;
  // One line for the player about the game on the network; "" when local.
  virtual QString Status() const = 0;
  // False, with the reason for the player, when the port cannot be opened.
  // lanOnly: the router is not asked to let players from the internet in.
  virtual bool StartHosting(std::uint16_t port, const QString& password, bool lanOnly, QString* error) = 0;
  // Goes on in the background: Changed() follows, and JoinFailed() if it fails.
  virtual void StartJoining(const Endpoint& host, const QString& password) = 0;
  virtual void StopNetwork() = 0;

 signals:
  void Changed();
  void JoinFailed(const QString& why);
};

}  // namespace vlnovec::net
