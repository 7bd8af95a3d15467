#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/AvahiQtPoll.h"

struct AvahiClient;
struct AvahiEntryGroup;
struct AvahiServiceBrowser;

namespace vlnovec::net {

// Games on the local network through DNS-SD, as the desktop's Avahi daemon
// sees them, and our own hosted game announced there. Without a daemon (or
// a system bus) it stays quiet: Available() is false and nothing is listed.
class LanBrowser final : public QObject {
  Q_OBJECT

 public:
  struct Game {
    QString Name;
    QString Host;  // an IPv4 address
    std::uint16_t Port = 0;
  };

  LanBrowser();
  ~LanBrowser() override;

  bool Available() const { return client_ != nullptr; }
  const std::vector<Game>& Games() const { return games_; }

  void Publish(const QString& name, std::uint16_t port);
  void Withdraw();

 signals:
  void Changed();

 private:
  struct Callbacks;  // Avahi's, in the source file
  void Commit();
  void Found(const Game& game);
  void Lost(const QString& name);

  AvahiQtPoll poll_;
  AvahiClient* client_ = nullptr;
  AvahiServiceBrowser* browser_ = nullptr;
  AvahiEntryGroup* group_ = nullptr;
  std::vector<Game> games_;
  QString publishedName_;
  std::uint16_t publishedPort_ = 0;
};

}  // namespace vlnovec::net
