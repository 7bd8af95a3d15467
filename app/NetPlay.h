#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "engine/SlotDefaults.h"
#include "net/NetControl.h"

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
class StampRecorder;
}  // namespace net

// Network play as the game window's loop and the setup dialog see it: the
// host's or the guest's session, and the few points where the loop tells
// it what happened or asks what to do next.
class NetPlay final : public net::NetControl {
  Q_OBJECT

 public:
  // The setup dialog ends with this when the host starts a match for us.
  static constexpr int kHostStartedMatch = 3;

  // back: the off-screen copy's own surface, which a host records.
  NetPlay(TfrmMain& window, ISurface& back);
  ~NetPlay() override;

  void SetMenu(TfrmMenu* menu);
  // "Síťová hra…" in the setup dialog.
  void OpenDialog();

  // NetControl
  Mode CurrentMode() const override;
  QString Status() const override;
  bool StartHosting(std::uint16_t port, const QString& password, QString* error) override;
  void StartJoining(const net::Endpoint& host, const QString& password) override;
  void StopNetwork() override;

  // --- around the setup dialog ---
  void EnteringMenu();
  void LeftMenu(int result);

  // --- the host's side of the loop ---
  ISurface* BackBufferOverride();
  void MatchStarted();
  void ReadBeforeTick();
  void BeforeNewRound();
  void RoundStarted();
  void TickDone(bool roundEnded);
  void BackToMenu();
  void Flush();
  AllSlotSettings OwnSettings(const AllSlotSettings& shown) const;
  // The game ends: guests are told.
  void Close();

  // --- the guest's side: the loop follows the host ---
  bool Following() const { return following_; }
  enum class GuestEvent { None, RoundEnded, BackToMenu, Ended };
  GuestEvent TakeGuestEvent();
  // What to tell the player after GuestEvent::Ended; "" when they left.
  QString EndedMessage() const { return endedMessage_; }
  TGame& Mirror() { return *mirror_; }
  // The results dialog a guest shows, closed when the host goes on.
  void ShowingResults(TfrmStats* stats);
  // After key and pad events: our persons' turns to the host.
  void TurnsChanged();

 private:
  void HostSlotsChanged();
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
  net::LanBrowser& Lan();

  TfrmMain& window_;
  TGame& game_;
  QString version_;
  std::unique_ptr<net::StampRecorder> recorder_;
  std::unique_ptr<TGame> mirror_;
  std::unique_ptr<net::HostSession> host_;
  std::unique_ptr<net::GuestSession> guest_;
  std::unique_ptr<net::LanBrowser> lan_;
  QPointer<TfrmMenu> menu_;
  QPointer<TfrmStats> results_;
  bool dialogOpen_ = false;
  bool inMenu_ = false;
  bool following_ = false;
  GuestEvent pending_ = GuestEvent::None;
  QString endedMessage_;
  std::vector<int> ownSlots_;   // our players' own slots, in the order they joined
  std::vector<bool> ownHuman_;
};

}  // namespace vlnovec
