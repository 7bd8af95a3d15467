/*
 * Ties a host or guest session to the window's loop and the setup dialog. On a host the local game
 * runs as usual, and what each tick drew is taken from the recorder and handed to the session. On
 * a guest the session's signals are boiled down to one pending event, which the loop collects when
 * it next comes round. The loop follows the host from the moment the host's match start closes the
 * setup dialog until that dialog is entered again. Which session pointer is set decides the mode,
 * and changes to it are shown through ShowMenuState.
 */
#include "app/NetPlay.h"

#include <QSysInfo>
#include <QTimer>

#include "app/TfrmMain.h"
#include "app/Version.h"
#include "engine/GameSeams.h"
#include "engine/Random.h"
#include "engine/TGame.h"
#include "input/GamePads.h"
#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/LanBrowser.h"
#include "net/NetLog.h"
#include "net/NetDialog.h"
#include "net/StampRecorder.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialogs.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace vlnovec {

namespace {
// Ends the results dialog when the host goes on; any value but 1 and 2.
constexpr int kResultsFollowHost = 5;
}  // namespace

NetPlay::NetPlay(TfrmMain& window, ISurface& back)
    : window_(window),
      game_(window.Game()),
      version_(QString::fromLatin1(kVersion)),
      recorder_(std::make_unique<net::StampRecorder>(back)) {
  // Only shows the host's table and standings; its slots' colours are fixed.
  mirror_ = std::make_unique<TGame>(game_.Window, game_.Clock, game_.Rng, game_.CrashSound, game_.Mask);
  // BuildSlots needs a generator; a throwaway one leaves the real game's random sequence
  // untouched.
  MtRandom unused(0);
  mirror_->Worms = BuildSlots(DefaultSlotSettings(), unused);
}

NetPlay::~NetPlay() {
  // The sessions' last signals must not reach a half-gone NetPlay.
  if (host_) host_->disconnect(this);
  if (guest_) guest_->disconnect(this);
  // Comes after the disconnects, so whatever the sessions emit while closing finds no receiver
  // here.
  Close();
}

void NetPlay::SetMenu(TfrmMenu* menu) {
  menu_ = menu;
  // Connected once per dialog, not per session: host_ is looked up at each change, so sessions
  // started later are served too.
  connect(menu, &TfrmMenu::Changed, this, [this] {
    if (host_ && menu_) host_->ShowSettings(menu_->ShownRounds(), menu_->ShownSpeed());
  });
}

net::LanBrowser& NetPlay::Lan() {
  // Made on first use, so a game that stays local creates no browser.
  if (!lan_) lan_ = std::make_unique<net::LanBrowser>();
  return *lan_;
}

void NetPlay::OpenDialog() {
  net::NetDialog dialog(*this, &Lan(), menu_);
  // exec() runs its own event loop, so GuestEnded can run during it and reads this flag to choose
  // how to report.
  dialogOpen_ = true;
  dialog.exec();
  dialogOpen_ = false;
}

NetPlay::Mode NetPlay::CurrentMode() const {
  if (host_) return Mode::Hosting;
  if (!guest_) return Mode::Local;
  // Every stage but Connecting counts as joined.
  return guest_->CurrentStage() == net::GuestSession::Stage::Connecting ? Mode::Joining : Mode::Joined;
}

QString NetPlay::Status() const {
  switch (CurrentMode()) {
    case Mode::Hosting:
      return tr("Hostitel, port %1, hosté: %2").arg(host_->Port()).arg(host_->GuestCount());
    case Mode::Joining:
      return tr("Připojuji se k %1…").arg(guest_->HostName());
    case Mode::Joined: {
      // The host's own name where it gave one, as the local network's list does.
      const std::string& name = guest_->HostTable().HostName;
      return tr("Host u %1").arg(name.empty() ? guest_->HostName() : QString::fromStdString(name));
    }
    case Mode::Local:
      break;
  }
  return {};
}

bool NetPlay::StartHosting(std::uint16_t port, const QString& password, QString* error) {
  // The old session goes first, even if the new port then fails to open; a failure therefore
  // leaves the game local.
  StopNetwork();
  auto host = std::make_unique<net::HostSession>(game_, version_, password);
  QString why;
  if (!host->Listen(port, &why)) {
    if (error) *error = tr("Port %1 nelze otevřít; nepoužívá ho jiný program?").arg(port);
    return false;
  }
  // Stored only once it listens, so CurrentMode does not report hosting for a failed attempt.
  host_ = std::move(host);
  connect(host_.get(), &net::HostSession::SlotsChanged, this, &NetPlay::HostSlotsChanged);
  connect(host_.get(), &net::HostSession::TableChanged, this, &NetPlay::ShowTable);
  if (menu_) host_->ShowSettings(menu_->ShownRounds(), menu_->ShownSpeed());
  host_->SetHostName(QSysInfo::machineHostName());
  // Asks the session for its port, because a requested 0 lets the system choose one.
  Lan().Publish(tr("Vlnovec na %1").arg(QSysInfo::machineHostName()), host_->Port());
  ShowMenuState();
  return true;
}

void NetPlay::StartJoining(const net::Endpoint& host, const QString& password) {
  StopNetwork();
  std::vector<net::JoinPlayer> players;
  // These two lists and players run in parallel: with slots 2 and 5 active, player 0 is slot 2 and
  // player 1 is slot 5. TurnsChanged and ShowTable rely on that order.
  ownSlots_.clear();
  ownHuman_.clear();
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TWorm& worm = game_.Worm(slot);
    if (!worm.Active) continue;
    players.push_back({worm.Name, worm.Human});
    ownSlots_.push_back(slot);
    ownHuman_.push_back(worm.Human);
  }
  if (players.empty()) {
    emit JoinFailed(tr("Zapněte nejprve aspoň jednoho hráče (Člověk nebo Komp)."));
    return;
  }
  const auto crash = [this] {
    if (!game_.SoundOn || !game_.SoundPresent) return;
    // Stopped and rewound first, so a crash soon after another is heard from its beginning.
    game_.CrashSound.Stop();
    game_.CrashSound.Rewind();
    game_.CrashSound.Play();
  };
  guest_ = std::make_unique<net::GuestSession>(version_, std::move(players), password, game_.Window,
                                               *mirror_, crash);
  connect(guest_.get(), &net::GuestSession::Joined, this, &NetPlay::GuestJoined);
  connect(guest_.get(), &net::GuestSession::TableChanged, this, [this] {
    if (menu_) menu_->ShowHostSettings(guest_->HostTable().RoundCount, guest_->HostTable().Speed);
    ShowMenuState();
  });
  connect(guest_.get(), &net::GuestSession::MatchStarted, this, &NetPlay::GuestMatchStarted);
  connect(guest_.get(), &net::GuestSession::RoundStarted, this, &NetPlay::GuestRoundStarted);
  // While following, TfrmMain's RunTick, which otherwise reads the pads, is not called; the host's
  // ticks set the pace instead.
  connect(guest_.get(), &net::GuestSession::TickDrawn, this, [this] { window_.Pads().ReadBeforeTick(); });
  connect(guest_.get(), &net::GuestSession::RoundEnded, this, [this] {
    net::NetLog(net::StandingsLine(*mirror_));
    // Only fills an empty place: a waiting Ended or BackToMenu matters more than the results.
    if (following_ && pending_ == GuestEvent::None) pending_ = GuestEvent::RoundEnded;
  });
  connect(guest_.get(), &net::GuestSession::BackToMenu, this, &NetPlay::GuestBackToMenu);
  connect(guest_.get(), &net::GuestSession::Ended, this, &NetPlay::GuestEnded);
  // Started after the connections are made, so no early signal is missed.
  guest_->Start(host);
  ShowMenuState();
}

void NetPlay::StopNetwork() {
  if (host_) {
    host_->Close();
    host_.reset();
    if (lan_) lan_->Withdraw();
    HostSlotsChanged();
  }
  if (guest_) {
    guest_->Leave();
    EndGuest();
    if (following_) {
      // following_ stays set, so the loop still calls FollowHost, finds this event and opens the
      // setup dialog. The empty message means no warning box, since the player chose to leave.
      pending_ = GuestEvent::Ended;
      endedMessage_.clear();
    }
  }
  ShowMenuState();
}

void NetPlay::EndGuest() {
  // Not at once: this may run inside the session's own signal.
  if (guest_) {
    guest_->disconnect(this);
    // release() empties guest_ at once, so the mode is already local while the object lives on
    // until the event loop deletes it.
    guest_.release()->deleteLater();
  }
  ShowMenuState();
}

void NetPlay::ShowMenuState() {
  if (menu_) {
    menu_->SetGuestMode(guest_ && CurrentMode() == Mode::Joined);
    menu_->ShowNetStatus(Status());
    ShowTable();
  }
  // Sent even without a setup dialog.
  emit Changed();
}

void NetPlay::HostSlotsChanged() { ShowMenuState(); }

QString NetPlay::MachineName(int machine) {
  return machine == 0 ? tr("Hostitel") : tr("Host %1").arg(machine);
}

void NetPlay::ShowTable() {
  if (!menu_) return;
  if (host_) {
    const net::Table table = host_->CurrentTable();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      // Slots count from 1, the table's array from 0.
      const net::RosterSlot& s = table.Slots[std::size_t(slot - 1)];
      if (!s.Remote) {
        menu_->ShowSlot(slot, host_->IsRemote(slot));
        continue;
      }
      menu_->ShowNetSlot(slot, {s.Active, s.Human, s.Name, 0, MachineName(s.Machine),
                                int(table.RoundTripMs[s.Machine])});
    }
    return;
  }
  // While still connecting, the dialog goes on showing this machine's own players.
  if (!guest_ || CurrentMode() != Mode::Joined) {
    for (int slot = 1; slot <= kSlotCount; ++slot) menu_->ShowSlot(slot, false);
    return;
  }
  const net::Table& table = guest_->HostTable();
  const std::vector<std::uint8_t>& ours = guest_->Slots();
  // Our own number, for the round trip of our link, which the host's slots show.
  const int us = ours.empty() ? 0 : table.Slots[std::size_t(ours.front() - 1)].Machine;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const net::RosterSlot& s = table.Slots[std::size_t(slot - 1)];
    NetSlotView view{s.Active, s.Human, s.Name, 0, MachineName(s.Machine),
                     int(table.RoundTripMs[s.Remote ? s.Machine : us])};
    // Translates the host's slot numbers into ours by position: with ours {3, 4} and ownSlots_ {1,
    // 5}, host slot 4 is our slot 5. Both lengths are checked, as the lists come from different
    // sides.
    for (std::size_t i = 0; i < ours.size() && i < ownSlots_.size(); ++i)
      if (ours[i] == slot) view.OwnSlot = ownSlots_[i];
    menu_->ShowNetSlot(slot, view);
  }
}

// --- around the setup dialog ---

void NetPlay::EnteringMenu() {
  inMenu_ = true;
  following_ = false;
  // Drops an event left from the last match, which would otherwise be acted on in the next.
  pending_ = GuestEvent::None;
  if (host_) host_->ReleaseDeparted();
  ShowMenuState();
  // Only a host that let us in has settings to show; while we still wait
  // for one, the dialog keeps its own.
  if (CurrentMode() == Mode::Joined && menu_)
    menu_->ShowHostSettings(guest_->HostTable().RoundCount, guest_->HostTable().Speed);
}

void NetPlay::LeftMenu(int result) {
  inMenu_ = false;
  // The result alone is not enough: without a session there would be no host to follow.
  following_ = result == kHostStartedMatch && guest_;
}

// --- the host's side ---

ISurface* NetPlay::BackBufferOverride() { return host_ ? recorder_.get() : nullptr; }

void NetPlay::MatchStarted() {
  // The result is dropped on purpose: it empties the recorder of what was drawn before, so the
  // first tick sends only its own drawing.
  recorder_->Take();
  if (host_) host_->MatchStarted();
}

void NetPlay::ReadBeforeTick() {
  if (host_) host_->ReadBeforeTick();
}

void NetPlay::BeforeNewRound() {
  if (host_) host_->ReleaseDeparted();
}

void NetPlay::RoundStarted() {
  recorder_->Take();
  if (host_) host_->RoundStarted();
}

void NetPlay::TickDone(bool roundEnded) {
  if (!host_) return;
  // Taken once per tick, so each recording holds just that tick's drawing.
  host_->TickDone(recorder_->Take(), roundEnded);
  if (roundEnded) net::NetLog(net::StandingsLine(game_));
}

void NetPlay::BackToMenu() {
  if (host_) host_->BackToMenu();
}

void NetPlay::Flush() {
  if (host_) host_->Flush();
}

AllSlotSettings NetPlay::OwnSettings(const AllSlotSettings& shown) const {
  return host_ ? host_->OwnSettings(shown) : shown;
}

void NetPlay::Close() {
  // The session objects stay, unlike in StopNetwork. A normal exit comes here twice, from
  // TfrmMain's Shutdown and from the destructor, so closing must bear repeating.
  if (host_) host_->Close();
  if (guest_) guest_->Leave();
}

// --- the guest's side ---

void NetPlay::ShowingResults(TfrmStats* stats) { results_ = stats; }

// Reading clears the event, so the loop handles it once.
NetPlay::GuestEvent NetPlay::TakeGuestEvent() { return std::exchange(pending_, GuestEvent::None); }

void NetPlay::TurnsChanged() {
  if (!guest_ || !following_) return;
  for (std::size_t i = 0; i < ownSlots_.size(); ++i) {
    if (!ownHuman_[i]) continue;
    const TWorm& worm = game_.Worm(ownSlots_[i]);
    // Sends the player's place in the joining order, not the slot number. The turns are read from
    // the local game's worms, where key and pad events leave them.
    guest_->SendTurns(i, worm.TurnLeft, worm.TurnRight);
  }
}

void NetPlay::GuestJoined() {
  ShowMenuState();
  if (guest_ && menu_) menu_->ShowHostSettings(guest_->HostTable().RoundCount, guest_->HostTable().Speed);
}

void NetPlay::GuestMatchStarted() {
  if (game_.SoundOn) window_.SetMusic(true);
  // The setup dialog, and whatever is open over it, makes way for the match.
  if (inMenu_ && menu_) {
    // Inner dialogs must end first, since the menu's exec() cannot return while theirs still run.
    CancelDialogsAbove(menu_);
    menu_->done(kHostStartedMatch);
  }
}

void NetPlay::GuestRoundStarted() {
  // As a round's set-up does here: no turn left over from before.
  for (const int slot : ownSlots_) {
    TWorm& worm = game_.Worm(slot);
    worm.TurnLeft = worm.TurnRight = false;
  }
  // The host has already gone on, so results not yet shown are skipped.
  if (pending_ == GuestEvent::RoundEnded) pending_ = GuestEvent::None;
  if (results_) {
    CancelDialogsAbove(results_);
    // GuestResults acts only on 2, so this value closes the dialog and the guest keeps following.
    results_->done(kResultsFollowHost);
  }
}

void NetPlay::GuestBackToMenu() {
  if (!following_) return;
  // Replaces a waiting RoundEnded; closing the dialogs then lets the loop get back to collecting
  // it.
  pending_ = GuestEvent::BackToMenu;
  CancelOpenDialogs();
}

void NetPlay::GuestEnded(const QString& why) {
  // Done before anything is reported, so listeners already find the mode local.
  EndGuest();
  if (following_) {
    pending_ = GuestEvent::Ended;
    endedMessage_ = why;
    CancelOpenDialogs();
    return;
  }
  // The network dialog is still open and can be told by signal, without a box of our own.
  if (dialogOpen_) {
    emit JoinFailed(why);
    return;
  }
  // Over the setup dialog, once this signal is done.
  QTimer::singleShot(0, this, [this, why] {
    ShowMessage(menu_, {QMessageBox::Warning, tr("Síťová hra"), why, QMessageBox::Ok});
  });
}

}  // namespace vlnovec
