#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/SlotDefaults.h"
#include "net/Messages.h"
#include "net/NetSocket.h"

namespace vlnovec {
class TGame;
}

namespace vlnovec::net {

// The host's side of a network game. The game runs here exactly as in local
// play; guests' players take the free slots (steered by their guests' turn
// inputs, or by the computer here), and after every tick the guests are
// told what it drew. A guest that leaves has its worms go out and its slots
// handed back to the host's own players once the round is over.
class HostSession final : public QObject, public PeerEvents {
  Q_OBJECT

 public:
  // password: empty for none. version: the game's own, which guests must share.
  HostSession(TGame& game, QString version, QString password);
  ~HostSession() override;

  // Opens the port (0: any free one). False, with the reason, on failure.
  bool Listen(std::uint16_t port, QString* error);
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
  void MatchStarted();
  void RoundStarted();
  // After each tick: what it drew, and whether it ended the round.
  void TickDone(std::vector<Stamp> stamps, bool roundEnded);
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
  std::uint32_t TickNumber() const { return tickNumber_; }

 signals:
  // Guests came or went: slots changed hands.
  void SlotsChanged();
  // The table guests see changed (round trips included).
  void TableChanged();

 private:
  struct Guest {
    Challenge Nonce{};
    QElapsedTimer Since;
    bool Joined = false;
    bool Refused = false;
    std::vector<std::uint8_t> Slots;  // per player, in the order it joined with
    std::vector<bool> Human;
    QString Address;
    std::uint8_t Number = 0;  // 1..kMaxGuests, while joined
    std::uint32_t ShownRoundTripMs = 0;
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
  void TakeInput(Peer* peer, const Guest& guest, const Input& input);
  void RefuseGuest(Peer* peer, Guest& guest, RefuseReason reason);
  void Drop(Peer* peer, const QString& why);
  void GuestGone(Peer* peer);
  void Release(int slot);
  int FreeSlots() const;
  void SendLobbyIfChanged();
  void SendToGuests(const Message& message);

  TGame& game_;
  QString version_;
  QString password_;
  std::unique_ptr<NetSocket> socket_;
  std::map<Peer*, Guest> guests_;
  std::array<SlotHolder, kSlotCount> slots_{};
  bool playing_ = false;
  int shownRounds_ = 1;
  int shownSpeed_ = 5;
  std::optional<Table> lastLobby_;
  std::uint32_t tickNumber_ = 0;
  bool inRound_ = false;
  QString hostName_;
  QElapsedTimer tripsTaken_;
  QElapsedTimer roundClock_;
  QElapsedTimer lastRead_;
};

}  // namespace vlnovec::net
