#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "net/Endpoint.h"
#include "net/Messages.h"
#include "net/NameLookup.h"
#include "net/NetSocket.h"
#include "net/SharedMatch.h"

namespace vlnovec::net {

// A guest's side of a network game. It runs the shared match from the
// host's settings and seeds, sends its persons' turns and takes everybody
// else's from the host; the host's word settles the round's end and the
// standings, and its checksums tell when this machine went another way.
class GuestSession final : public QObject, public PeerEvents {
  Q_OBJECT

 public:
  enum class Stage { Connecting, Joined, Playing, Ended };

  // match: what a match runs here.
  GuestSession(QString version, std::vector<JoinPlayer> players, QString password, SharedMatch& match);
  ~GuestSession() override;

  void Start(const Endpoint& host);
  // Leaves politely; Ended is not emitted.
  void Leave();

  // One pass of the game's loop in a round: the host's turns in, the ticks
  // due, ours out. True, once, when the round is over here as the host
  // says; the shared game then holds the host's standings.
  bool RunPass(IClock& clock, const std::function<SharedMatch::OwnTurns()>& ownTurns);
  // Times this machine's settled state differed from the host's, and how
  // often it took over the host's.
  int Mismatches() const { return mismatches_; }
  int Repairs() const { return repairs_; }
  // The last tick whose state was compared with the host's this round.
  std::uint32_t CheckedTick() const { return checkedTick_; }

  Stage CurrentStage() const { return stage_; }
  QString HostName() const { return hostName_; }
  const Table& HostTable() const { return table_; }
  // The host's slots of our players, in the order we brought them.
  const std::vector<std::uint8_t>& Slots() const { return slots_; }

  NetSocket::Totals TakeTotals() { return socket_ ? socket_->TakeTotals() : NetSocket::Totals{}; }

 signals:
  void Joined();
  void TableChanged();
  void MatchStarted();
  void RoundStarted();
  // The host's state was taken over: the arena is to be drawn anew.
  void Repaired();
  void BackToMenu();
  // Once, for whatever reason the session ends but Leave(): what to tell
  // the player.
  void Ended(const QString& why);

 private:
  void OnConnect(Peer* peer, std::uint32_t data) override;
  void OnReceive(Peer* peer, std::uint8_t channel, std::span<const std::uint8_t> bytes) override;
  void OnDisconnect(Peer* peer, std::uint32_t data) override;
  void OnIdle() override;

  void ConnectTo(std::uint32_t ipv4);
  bool Take(const Message& message);
  void StartRound(const RoundStart& round);
  // From the turn channel, ahead of the reliable message or in its place.
  void TakeRoundStartCopy(const RoundStart& round);
  void TakeRoundEndCopy(const RoundEnd& end);
  bool TakeHello(const Hello& hello);
  void TakeRefuse(const Refuse& refuse);
  void TakeTable(const Table& table);
  void TakeFrames(const Frames& frames);
  void SendTurns(std::uint32_t nowMs);
  bool TakeRoundOver();
  void Verify();
  void TakeRepairPart(const RepairPart& part);
  void Differs(const char* what, std::uint32_t tick);
  void StopLookup();
  // Why a host that never answered may be out of reach.
  QString NoAnswer() const;
  // Why a host that answered could not be joined.
  QString Unfinished() const;
  void EndWith(const QString& why, Farewell farewell = Farewell::GuestLeaves);

  QString version_;
  std::vector<JoinPlayer> players_;
  QString password_;
  SharedMatch& match_;
  std::unique_ptr<NetSocket> socket_;
  Peer* host_ = nullptr;
  QString hostName_;
  Endpoint endpoint_;
  QTimer giveUp_;  // the connect and the handshake, once the address is known
  QTimer lookUp_;  // the name server, before that
  std::unique_ptr<NameLookup> lookup_;
  Stage stage_ = Stage::Connecting;
  bool answered_ = false;  // ENet's connect was answered
  bool helloSeen_ = false;
  Table table_;
  std::vector<std::uint8_t> slots_;
  // The round now: its number, the host's end and what we have of it.
  std::uint8_t roundNo_ = 0;
  std::optional<RoundEnd> hostEnd_;
  bool roundOver_ = false;
  // The last rounds of the match whose start and whose end came as copies:
  // their reliable messages, when they come, are nothing new.
  std::uint8_t copiedStart_ = 0;
  std::uint8_t copiedEnd_ = 0;
  std::uint32_t hostAck_ = 0;  // the host has our turns through this tick
  std::array<std::int32_t, kSyncSamples> lags_{};
  std::size_t lagCount_ = 0;
  std::uint32_t checkTick_ = 0;
  std::uint32_t check_ = 0;
  std::uint32_t checkedTick_ = 0;
  std::vector<SlotOut> outs_;
  std::uint32_t abandonAt_ = 0;
  std::uint32_t sentAt_ = 0;
  std::size_t sentChanges_ = 0;
  int mismatches_ = 0;
  int repairs_ = 0;
  bool repairAsked_ = false;
  std::uint32_t repairAskedAt_ = 0;
  bool repaired_ = false;
  std::uint16_t repairParts_ = 0;
  std::uint16_t repairCount_ = 0;
  std::vector<std::uint8_t> repairBytes_;
  SteadyClock clock_;
  // Our turns also while a dialog holds the game's loop: the host takes a
  // guest silent in a round for one that lost its link.
  QTimer heartbeat_;
  bool mismatchLogged_ = false;
};

}  // namespace vlnovec::net
