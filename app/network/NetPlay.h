#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "app/network/SharedPicture.h"
#include "engine/SlotDefaults.h"
#include "engine/Standings.h"
#include "net/NetControl.h"
#include "net/SharedMatch.h"

namespace vlnovec {

class ISurface;
class TGame;
class TfrmMain;
class TfrmMenu;
class TfrmStats;

namespace net {
class GuestSession;
class HostSession;
class LanBrowser;
class PortMapper;
}  // namespace net

// Network play as the game window's loop and the setup dialog see it: the
// host's or the guest's session, the shared match both run, and the few
// points where the loop tells it what happened or asks what to do next.
class NetPlay final : public net::NetControl {
  Q_OBJECT

 public:
  explicit NetPlay(TfrmMain& window);
  ~NetPlay() override;

  void SetMenu(TfrmMenu* menu);
  // "Síťová hra…" in the setup dialog.
  void OpenDialog();

  // NetControl
  Mode CurrentMode() const override;
  QString Status() const override;
  bool StartHosting(std::uint16_t port, const QString& password, bool lanOnly, QString* error) override;
  void StartJoining(const net::Endpoint& host, const QString& password) override;
  void StopNetwork() override;

  // --- around the setup dialog ---
  void EnteringMenu();
  void LeftMenu(int result);

  // --- a round of a network match, host and guest alike ---
  // The host's rounds run shared while it hosts; a guest's while it follows.
  bool Sharing() const;
  // One pass of the loop: what came in, the ticks due, our turns out, the
  // arena brought up to date. True when it ended the round (host only; a
  // guest hears of it by TakeGuestEvent).
  bool RunShared();
  // Milliseconds until a tick is due; 0 for now.
  int WaitMs() const;
  // The match state the results dialog shows.
  TGame& ResultsGame() { return match_.Game().Game(); }

  // --- the host's side of the loop ---
  void MatchStarted();
  void BeforeNewRound();
  void RoundStarted();
  // Esc's "Ano": the round ends at the next tick, everywhere.
  void AbandonRound();
  void BackToMenu();
  AllSlotSettings OwnSettings(const AllSlotSettings& shown) const;
  // The game ends: guests are told, and the router's mapping is removed.
  void Close();

  // --- the guest's side: the loop follows the host ---
  bool Following() const { return following_; }
  enum class GuestEvent { None, RoundEnded, BackToMenu, Ended };
  GuestEvent TakeGuestEvent();
  // What to tell the player after GuestEvent::Ended; "" when they left.
  QString EndedMessage() const { return endedMessage_; }
  // The standings after the last round of a network match, as the host had them.
  const TStandings& GuestStandings() const { return guestStandings_; }
  // The results dialog a guest shows, closed when the host goes on.
  void ShowingResults(TfrmStats* stats);

 private:
  void HostSlotsChanged();
  void RouterAnswered();
  QString HostLine() const;
  // Where players from outside stand with the router; long: with the
  // router's own words.
  QString RouterLine(bool brief) const;
  void ShowMenuState();
  // Every slot of the game's table in the setup dialog, on host and guest
  // alike; this machine's own players when it plays alone.
  void ShowTable();
  static QString MachineName(int machine);
  void GuestJoined();
  void GuestMatchStarted();
  void GuestRoundStarted();
  void GuestBackToMenu();
  void GuestEnded(const QString& why);
  void EndGuest();
  void StartPicture();
  std::array<std::uint8_t, kSlotCount> OwnTurns() const;
  void PaintShared();
  net::LanBrowser& Lan();

  TfrmMain& window_;
  TGame& game_;
  QString version_;
  net::SharedMatch match_;
  SharedPicture picture_;
  TStandings guestStandings_;
  std::unique_ptr<net::HostSession> host_;
  std::unique_ptr<net::GuestSession> guest_;
  std::unique_ptr<net::LanBrowser> lan_;
  std::unique_ptr<net::PortMapper> router_;
  bool lanOnly_ = false;
  QPointer<TfrmMenu> menu_;
  QPointer<TfrmStats> results_;
  bool dialogOpen_ = false;
  bool inMenu_ = false;
  bool following_ = false;
  GuestEvent pending_ = GuestEvent::None;
  QString endedMessage_;
  std::vector<int> ownSlots_;   // our players' own slots, in the order they joined
};

}  // namespace vlnovec
