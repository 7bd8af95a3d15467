#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "net/Endpoint.h"
#include "net/Messages.h"
#include "net/NetSocket.h"

namespace vlnovec {
class IGameWindow;
class TGame;
}  // namespace vlnovec

namespace vlnovec::net {

// A guest's side of a network game. It runs no rules: it draws what the
// host's ticks drew, keeps the standings the host sends in a mirror of the
// match for the results dialog, and sends its persons' turn inputs.
class GuestSession final : public QObject, public PeerEvents {
  Q_OBJECT

 public:
  enum class Stage { Connecting, Joined, Playing, Ended };

  // mirror: a match state that only shows the host's table and standings;
  // crash: plays the crash sound, where this machine has it on.
  GuestSession(QString version, std::vector<JoinPlayer> players, QString password,
               IGameWindow& window, TGame& mirror, std::function<void()> crash);
  ~GuestSession() override;

  void Start(const Endpoint& host);
  // Leaves politely; Ended is not emitted.
  void Leave();

  // A player's turn keys as they are now; only changes go to the host.
  void SendTurns(std::size_t player, bool left, bool right);

  Stage CurrentStage() const { return stage_; }
  QString HostName() const { return hostName_; }
  const Table& HostTable() const { return table_; }
  // The host's slots of our players, in the order we brought them.
  const std::vector<std::uint8_t>& Slots() const { return slots_; }
  std::uint32_t LastTick() const { return lastTick_; }

  NetSocket::Totals TakeTotals() { return socket_ ? socket_->TakeTotals() : NetSocket::Totals{}; }

 signals:
  void Joined();
  void TableChanged();
  void MatchStarted();
  void RoundStarted();
  void TickDrawn(quint32 number);
  void RoundEnded();
  void BackToMenu();
  // Once, for whatever reason the session ends but Leave(): what to tell
  // the player.
  void Ended(const QString& why);

 private:
  void OnConnect(Peer* peer, std::uint32_t data) override;
  void OnReceive(Peer* peer, std::uint8_t channel, std::span<const std::uint8_t> bytes) override;
  void OnDisconnect(Peer* peer, std::uint32_t data) override;

  void ConnectTo(std::uint32_t ipv4);
  bool Take(const Message& message);
  bool TakeHello(const Hello& hello);
  void TakeRefuse(const Refuse& refuse);
  void TakeTable(const Table& table);
  void Draw(const Tick& tick);
  void TakeRoundEnd(const RoundEnd& end);
  // Why a host that never answered may be out of reach.
  QString NoAnswer() const;
  void EndWith(const QString& why, Farewell farewell = Farewell::GuestLeaves);

  QString version_;
  std::vector<JoinPlayer> players_;
  QString password_;
  IGameWindow& window_;
  TGame& mirror_;
  std::function<void()> crash_;
  std::unique_ptr<NetSocket> socket_;
  Peer* host_ = nullptr;
  QString hostName_;
  Endpoint endpoint_;
  QTimer giveUp_;
  Stage stage_ = Stage::Connecting;
  bool helloSeen_ = false;
  bool inRound_ = false;
  Table table_;
  std::vector<std::uint8_t> slots_;
  std::vector<std::pair<bool, bool>> sentTurns_;
  std::uint32_t lastTick_ = 0;
};

}  // namespace vlnovec::net
