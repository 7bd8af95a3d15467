#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/SlotDefaults.h"
#include "net/AddressLog.h"
#include "net/GuessLimit.h"
#include "net/Messages.h"
#include "net/NetSocket.h"
#include "net/SharedMatch.h"

namespace vlnovec {
class TGame;
}

namespace vlnovec::net {

// The host's side of a network game. Guests' players take the free slots;
// in a match every machine runs the same shared game, and the host passes
// every slot's turns on, says which ticks are settled and when a round
// ends. A guest that leaves has its worms go out and its slots handed back
// to the host's own players once the round is over.
class HostSession final : public QObject, public PeerEvents {
  Q_OBJECT

 public:
  // password: empty for none. version: the game's own, which guests must
  // share. game: the host's slots and settings; match: what a match runs.
  HostSession(TGame& game, SharedMatch& match, QString version, QString password);
  ~HostSession() override;

  // Opens the port (0: any free one) on every interface, or only on the
  // address VLNOVEC_NET_BIND names. False, with the reason, on failure.
  bool Listen(std::uint16_t port, QString* error);
  // Whether the game may be announced on the local network: not when it
  // listens on one address only.
  bool Announced() const { return announced_; }
  std::uint16_t Port() const;
  int GuestCount() const;
  // Whether a guest's player has (or had, until released) the slot.
  bool IsRemote(int slot) const;

  // This machine's name, as the local network's list of games gives it.
  void SetHostName(const QString& name);
  // The table as guests see it; its round trips are taken once a second.
  Table CurrentTable() const;
  // What the setup dialog shows now; guests see it too.
  void ShowSettings(int rounds, int speedPosition);
  // game's round number and count are set; the shared match starts too.
  void MatchStarted(std::uint32_t nowMs);
  void RoundStarted(std::uint32_t nowMs);
  // Esc's "Ano": the round is broken off at the next tick, on every machine.
  void Abandon();
  // One pass of the game's loop in a round: the guests' turns in, the ticks
  // due, the turns out. True, once, when the round is over with every turn
  // known: the guests have been told.
  bool RunPass(IClock& clock, const std::function<SharedMatch::OwnTurns()>& ownTurns);
  // The turns to the guests that need them.
  void SendTurns(std::uint32_t nowMs);
  void BackToMenu();
  // Gives slots whose guests left back to the host's own players.
  void ReleaseDeparted();
  // Sends what is queued now instead of at the next wake-up.
  void Flush();
  // Right before each tick: the guests' turns (and acknowledgements) that
  // came since the last one. While a round runs, only this and a slow timer
  // read the socket: a datagram does not wake the game between its ticks.
  void ReadBeforeTick();
  // Tells every guest the game is over.
  void Close();

  // The host's own players: what the slots held before guests came.
  AllSlotSettings OwnSettings(const AllSlotSettings& shown) const;

  // For the benchmark.
  NetSocket::Totals TakeTotals() { return socket_ ? socket_->TakeTotals() : NetSocket::Totals{}; }

 signals:
  // Guests came or went: slots changed hands.
  void SlotsChanged();
  // The table guests see changed (round trips included).
  void TableChanged();

 private:
  struct Guest {
    Challenge Nonce{};
    bool Joined = false;
    bool Refused = false;
    // A Join held back until its address may guess the password again.
    std::optional<Join> Waiting;
    qint64 CheckAtMs = 0;
    std::vector<std::uint8_t> Slots;  // per player, in the order it joined with
    std::vector<bool> Human;
    QString Address;
    std::uint8_t Number = 0;  // 1..kMaxGuests, while joined
    std::uint32_t ShownRoundTripMs = 0;
    QString Host;  // the address without the port
    // In a round: what it has of our turns, its tick as it reported it,
    // and when it was last sent any.
    std::uint32_t Ack = 0;
    bool InRound = false;  // its turns of this round came
    std::uint32_t Tick = 0;
    std::array<std::int32_t, kSyncSamples> Lags{};
    std::size_t LagCount = 0;
    std::uint32_t SentAt = 0;
    std::uint32_t SentHostTick = 0;
    std::size_t SentChanges = 0;
    bool RepairSent = false;
  };
  struct SlotHolder {
    Peer* Owner = nullptr;  // the guest; null once it left
    bool Remote = false;
    SlotSettings Own;  // the host's player, back when the slot is released
  };

  void OnConnect(Peer* peer, std::uint32_t data) override;
  void OnReceive(Peer* peer, std::uint8_t channel, std::span<const std::uint8_t> bytes) override;
  void OnDisconnect(Peer* peer, std::uint32_t data) override;
  void OnIdle() override;

  void TakeJoin(Peer* peer, Guest& guest, const Join& join);
  void CheckJoin(Peer* peer, Guest& guest, const Join& join);
  void TakeTurns(Peer* peer, Guest& guest, const Turns& turns);
  void TakeRepairAsk(Peer* peer, Guest& guest, const RepairAsk& ask);
  void SendFrames(Peer* peer, Guest& guest, std::uint32_t nowMs, bool always);
  void KeepCheck();
  // Through which tick our state stands for good.
  std::uint32_t SettledTick();
  void RoundEnded();
  // Out at our next tick, on every machine: its machine is gone.
  void PutOut(int slot);
  void RefuseGuest(Peer* peer, Guest& guest, RefuseReason reason);
  void Drop(Peer* peer, const QString& why);
  void GuestGone(Peer* peer);
  void Release(int slot);
  int FreeSlots() const;
  void SendLobbyIfChanged();
  void SendToGuests(const Message& message);

  TGame& game_;
  SharedMatch& match_;
  QString version_;
  QString password_;
  std::unique_ptr<NetSocket> socket_;
  std::map<Peer*, Guest> guests_;
  std::array<SlotHolder, kSlotCount> slots_{};
  bool playing_ = false;
  int shownRounds_ = 1;
  int shownSpeed_ = 5;
  std::optional<Table> lastLobby_;
  QString hostName_;
  QElapsedTimer tripsTaken_;
  QElapsedTimer roundClock_;
  QElapsedTimer lastRead_;
  GuessLimit guesses_;
  AddressLog log_;
  bool announced_ = false;
  std::uint8_t roundNo_ = 0;
  RoundStart roundStart_;
  RoundEnd roundEnd_;
  std::uint32_t endSentAt_ = 0;
  std::vector<SlotOut> outs_;
  std::uint32_t checkTick_ = 0;
  std::uint32_t check_ = 0;
  std::uint32_t abandonAt_ = 0;
  bool endSent_ = false;
  std::uint8_t gone_ = 0;  // slots whose guests left during the match
  SteadyClock clock_;
  QTimer heartbeat_;
};

}  // namespace vlnovec::net
