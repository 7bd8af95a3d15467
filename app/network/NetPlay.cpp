/*
 * Joins the game window's loop and the setup dialog to a network match. Starting to host or to
 * join first stops whatever ran before, so at most one of host_ and guest_ exists, and the current
 * mode is read from which one it is. The loop calls RunShared for each pass of a shared round,
 * which runs the session's ticks and paints the result. The guest's signals arrive on their own:
 * they leave an event in pending_, close the dialogs that block the loop, and the loop then
 * fetches the event with TakeGuestEvent.
 */
#include "app/network/NetPlay.h"

#include <QSysInfo>
#include <QTimer>

#include "app/window/TfrmMain.h"
#include "app/start/Version.h"
#include "engine/GameSeams.h"
#include "engine/TGame.h"
#include "input/GamePads.h"
#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/LanBrowser.h"
#include "net/NetLog.h"
#include "net/NetDialog.h"
#include "net/PortMapper.h"
#include "net/RouterAnswer.h"
#include "ui/DialogResult.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialogs.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace vlnovec {

// match_ is built from game_.Mask, which works because the header declares game_ before match_.
// The one router_ serves every hosting of the run, so its signal is connected here once.
NetPlay::NetPlay(TfrmMain& window)
    : window_(window), game_(window.Game()), version_(QString::fromLatin1(kVersion)), match_(game_.Mask),
      router_(std::make_unique<net::PortMapper>()) {
  connect(router_.get(), &net::PortMapper::Changed, this, &NetPlay::RouterAnswered);
}

NetPlay::~NetPlay() {
  // The sessions' last signals must not reach a half-gone NetPlay.
  router_->disconnect(this);
  if (host_) host_->disconnect(this);
  if (guest_) guest_->disconnect(this);
  Close();
}

void NetPlay::SetMenu(TfrmMenu* menu) {
  menu_ = menu;
  connect(menu, &TfrmMenu::Changed, this, [this] {
    // menu_ is a QPointer and turns null when the dialog is destroyed, hence the test although the
    // signal comes from that dialog.
    if (host_ && menu_) host_->ShowSettings(menu_->ShownRounds(), menu_->ShownSpeed());
  });
}

// Made at first use. StopNetwork therefore tests lan_ itself instead of calling this, which would
// create a browser just to withdraw from it.
net::LanBrowser& NetPlay::Lan() {
  if (!lan_) lan_ = std::make_unique<net::LanBrowser>();
  return *lan_;
}

void NetPlay::OpenDialog() {
  net::NetDialog dialog(*this, &Lan(), menu_);
  // Stays true through exec()'s nested event loop, so that GuestEnded reports a failed join to
  // this dialog and not in a message box of its own.
  dialogOpen_ = true;
  dialog.exec();
  dialogOpen_ = false;
}

NetPlay::Mode NetPlay::CurrentMode() const {
  if (host_) return Mode::Hosting;
  if (!guest_) return Mode::Local;
  // Every stage but Connecting counts as Joined, so code that needs the host's table asks for
  // Joined and not merely for guest_.
  return guest_->CurrentStage() == net::GuestSession::Stage::Connecting ? Mode::Joining : Mode::Joined;
}

QString NetPlay::Status() const {
  switch (CurrentMode()) {
    case Mode::Hosting:
      return HostLine() + QLatin1Char('\n') + RouterLine(false);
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

QString NetPlay::HostLine() const {
  return tr("Hostitel, port %1, hosté: %2").arg(host_->Port()).arg(host_->GuestCount());
}

QString NetPlay::RouterLine(bool brief) const {
  using Kind = net::MappingResult::Kind;
  // Must come first: with lanOnly_ the router is not asked for this hosting, so its state has
  // nothing to say about it.
  if (lanOnly_) return brief ? tr("Jen místní síť") : tr("Hra je dostupná jen v místní síti.");
  if (router_->CurrentState() != net::PortMapper::State::Answered)
    return brief ? tr("Ptám se routeru…") : tr("Žádám router o otevření portu…");
  const net::MappingResult& answer = router_->Result();
  switch (answer.What) {
    case Kind::Open:
      return tr("Přátelé z internetu: %1:%2").arg(net::Ipv4Text(answer.External)).arg(answer.Port);
    case Kind::Refused:
      return brief ? tr("Router port neotevřel") : tr("Router port neotevřel: %1").arg(answer.Words);
    case Kind::NotPublic:
      return brief ? tr("Router port neotevřel")
                   : tr("Router port neotevřel: sám je za další sítí (adresa %1), z internetu se nikdo "
                        "nepřipojí.")
                         .arg(net::Ipv4Text(answer.External));
    case Kind::NoRouter:
      break;
  }
  return brief ? tr("Jen místní síť") : tr("Žádný router neodpověděl: hra je dostupná jen v místní síti.");
}

void NetPlay::RouterAnswered() {
  // The router object outlives the session, so an answer can come when nobody hosts any more; it
  // is then dropped.
  if (!host_) return;
  if (router_->CurrentState() == net::PortMapper::State::Answered) {
    const char* via = router_->Result().Via;
    net::NetLog(via ? QStringLiteral("%1 (%2)").arg(RouterLine(false), QLatin1String(via)) : RouterLine(false));
  }
  ShowMenuState();
}

bool NetPlay::StartHosting(std::uint16_t port, const QString& password, bool lanOnly, QString* error) {
  StopNetwork();
  // Kept local until Listen succeeds. On failure host_ stays empty and the mode is Local, though
  // any earlier session has already been stopped.
  auto host = std::make_unique<net::HostSession>(game_, match_, version_, password);
  QString why;
  if (!host->Listen(port, &why)) {
    if (error) *error = tr("Port %1 nelze otevřít; nepoužívá ho jiný program?").arg(port);
    return false;
  }
  host_ = std::move(host);
  connect(host_.get(), &net::HostSession::SlotsChanged, this, &NetPlay::HostSlotsChanged);
  connect(host_.get(), &net::HostSession::TableChanged, this, &NetPlay::ShowTable);
  if (menu_) host_->ShowSettings(menu_->ShownRounds(), menu_->ShownSpeed());
  host_->SetHostName(QSysInfo::machineHostName());
  if (host_->Announced()) Lan().Publish(tr("Vlnovec na %1").arg(QSysInfo::machineHostName()), host_->Port());
  // A host bound to one address (the tests' loopback) is no home host either.
  lanOnly_ = lanOnly || !host_->Announced();
  // RouterLine reads lanOnly_, so the flag has to be set before either branch. The router's own
  // answer is logged later, by RouterAnswered.
  if (lanOnly_)
    net::NetLog(RouterLine(false));
  else
    router_->Open(host_->Port());
  ShowMenuState();
  return true;
}

void NetPlay::StartJoining(const net::Endpoint& host, const QString& password) {
  StopNetwork();
  std::vector<net::JoinPlayer> players;
  // Fills ownSlots_ and players in step, so index i means the same player in both. With slots 1
  // and 3 active, ownSlots_ is {1, 3}; if the host then gives slots {2, 4}, our slot 3 plays as
  // the host's slot 4.
  ownSlots_.clear();
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TWorm& worm = game_.Worm(slot);
    if (!worm.Active) continue;
    players.push_back({worm.Name, worm.Human});
    ownSlots_.push_back(slot);
  }
  if (players.empty()) {
    emit JoinFailed(tr("Zapněte nejprve aspoň jednoho hráče (Člověk nebo Komp)."));
    return;
  }
  guest_ = std::make_unique<net::GuestSession>(version_, std::move(players), password, match_);
  connect(guest_.get(), &net::GuestSession::Joined, this, &NetPlay::GuestJoined);
  connect(guest_.get(), &net::GuestSession::TableChanged, this, [this] {
    if (menu_) menu_->ShowHostSettings(guest_->HostTable().RoundCount, guest_->HostTable().Speed);
    ShowMenuState();
  });
  connect(guest_.get(), &net::GuestSession::MatchStarted, this, &NetPlay::GuestMatchStarted);
  connect(guest_.get(), &net::GuestSession::RoundStarted, this, &NetPlay::GuestRoundStarted);
  connect(guest_.get(), &net::GuestSession::Repaired, this, [this] {
    // Every stamp may have changed: the arena drawn anew from the bare one.
    window_.LoadBackBuffer();
    window_.InvalidateAll();
    StartPicture();
  });
  connect(guest_.get(), &net::GuestSession::BackToMenu, this, &NetPlay::GuestBackToMenu);
  connect(guest_.get(), &net::GuestSession::Ended, this, &NetPlay::GuestEnded);
  // Started after all the connections are made, so that no signal sent during the start is missed.
  guest_->Start(host);
  ShowMenuState();
}

void NetPlay::StopNetwork() {
  if (host_) {
    host_->Close();
    host_.reset();
    router_->Close();
    if (lan_) lan_->Withdraw();
    // Runs after host_.reset(), so the menu is redrawn with this machine's own players and no
    // longer with the host's table.
    HostSlotsChanged();
  }
  if (guest_) {
    guest_->Leave();
    EndGuest();
    // EndGuest has cut the session's signals, so the loop that still follows the host is told
    // here. The empty message marks that the player left by choice.
    if (following_) {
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
    // release() empties guest_ at once, so the mode is already Local for the redraw below, while
    // the session itself lives until control is back in the event loop.
    guest_.release()->deleteLater();
  }
  ShowMenuState();
}

void NetPlay::ShowMenuState() {
  if (menu_) {
    // While still connecting, the dialog keeps its own settings editable; guest mode begins only
    // when the host has let us in.
    menu_->SetGuestMode(guest_ && CurrentMode() == Mode::Joined);
    // The setup dialog has room for the address, not for the router's words.
    menu_->ShowNetStatus(host_ ? HostLine() + QLatin1Char('\n') + RouterLine(true) : Status());
    ShowTable();
  }
  // Sent even without a menu, for others that show the network state.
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
    // If we are machine 2, a slot of the host shows entry 2, our own link, and a slot of machine 3
    // shows entry 3.
    NetSlotView view{s.Active, s.Human, s.Name, 0, MachineName(s.Machine),
                     int(table.RoundTripMs[s.Remote ? s.Machine : us])};
    // Turns the host's slot back into our own. Both lengths are tested because the host may have
    // given fewer slots than we have players.
    for (std::size_t i = 0; i < ours.size() && i < ownSlots_.size(); ++i)
      if (ours[i] == slot) view.OwnSlot = ownSlots_[i];
    menu_->ShowNetSlot(slot, view);
  }
}

// --- around the setup dialog ---

void NetPlay::EnteringMenu() {
  inMenu_ = true;
  // Forgets the last match, so that an event left from it cannot be taken for one of the next.
  following_ = false;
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
  // GuestMatchStarted closes the dialog with this result; any other way out leaves us not
  // following. The session may have ended meanwhile, hence guest_ as well.
  following_ = result == DialogHostStartedMatch && guest_;
}

// --- a round of a network match ---

bool NetPlay::Sharing() const { return (host_ && match_.InRound()) || (guest_ && following_); }

int NetPlay::WaitMs() const { return match_.WaitMs(game_.Clock.TickCount()); }

// The result is indexed by the host's slots on both sides. A guest with ownSlots_ {1, 3} and given
// slots {2, 4} writes worm 1 to turns[1] and worm 3 to turns[3]; all other entries stay 0.
std::array<std::uint8_t, kSlotCount> NetPlay::OwnTurns() const {
  std::array<std::uint8_t, kSlotCount> turns{};
  const auto bits = [](const TWorm& worm) {
    return std::uint8_t((worm.TurnLeft ? 1 : 0) * net::kTurnLeft + (worm.TurnRight ? 1 : 0) * net::kTurnRight);
  };
  if (host_) {
    for (int slot = 1; slot <= kSlotCount; ++slot) turns[std::size_t(slot - 1)] = bits(game_.Worm(slot));
  } else if (guest_) {
    // Our players steer the host's slots they were given.
    const std::vector<std::uint8_t>& given = guest_->Slots();
    for (std::size_t i = 0; i < ownSlots_.size() && i < given.size(); ++i)
      turns[std::size_t(given[i] - 1)] = bits(game_.Worm(ownSlots_[i]));
  }
  return turns;
}

bool NetPlay::RunShared() {
  if (!match_.InRound()) return false;
  // Handed over as a function, not as a value, so the session can read the pads when it needs the
  // turns.
  const auto turns = [this] {
    // No pad input is later than the tick it belongs to.
    window_.Pads().ReadBeforeTick();
    return OwnTurns();
  };
  const bool hostEnded = host_ && host_->RunPass(game_.Clock, turns);
  const bool guestEnded = guest_ && guest_->RunPass(game_.Clock, turns);
  // Painted before the end is tested, so the stamps of the round's last ticks still reach the
  // screen.
  PaintShared();
  if (!hostEnded && !guestEnded) return false;
  game_.FollowRound(false);
  // The standings come from the shared match's own game, not from game_, which holds this
  // machine's local state.
  guestStandings_ = StandingsOf(ResultsGame().State());
  net::NetLog(net::StandingsLine(guestStandings_));
  // Only fills an empty place: Ended or BackToMenu, if already waiting, outweighs the end of a
  // round.
  if (guestEnded && following_ && pending_ == GuestEvent::None) pending_ = GuestEvent::RoundEnded;
  return hostEnded;
}

void NetPlay::PaintShared() {
  const net::Rollback& timeline = match_.Timeline();
  // The smaller of the two: with Confirmed 120 and Tick 118, stamps up to tick 118 count as
  // settled.
  const std::uint32_t settled = std::min(timeline.Confirmed(), timeline.Tick());
  const std::vector<TStamp> crashes =
      picture_.Update(match_.Game().Stamps(), settled, window_.BackBuffer, window_.WindowCanvas());
  // A crash taken back later keeps its sound and its rumble: they have
  // been felt.
  if (!crashes.empty()) game_.PlayCrashSound();
  for (const TStamp& crash : crashes) {
    // OwnSlots is a bit mask with slot 1 in bit 0, so the mask 5 stands for slots 1 and 3. Only
    // crashes of this machine's players shake a pad.
    if (!((match_.OwnSlots() >> (crash.Slot - 1)) & 1)) continue;
    if (host_) window_.Rumble(game_.Worm(crash.Slot));
    if (!guest_) continue;
    const std::vector<std::uint8_t>& given = guest_->Slots();
    // The crash names the host's slot, but the pad belongs to our own, so it is looked up through
    // ownSlots_.
    for (std::size_t i = 0; i < given.size() && i < ownSlots_.size(); ++i)
      if (given[i] == crash.Slot) window_.Rumble(game_.Worm(ownSlots_[i]));
  }
}

// Copies BackBuffer as it stands, so the bare arena must be loaded into it first; old stamps would
// otherwise be kept as part of the background.
void NetPlay::StartPicture() { picture_.StartRound(window_.BackBuffer); }

// --- the host's side ---

void NetPlay::MatchStarted() {
  // Without hosting this does nothing, so the loop may call it for a local match too.
  if (!host_) return;
  host_->MatchStarted(game_.Clock.TickCount());
  StartPicture();
}

void NetPlay::BeforeNewRound() {
  if (host_) host_->ReleaseDeparted();
}

void NetPlay::RoundStarted() {
  if (!host_) return;
  host_->RoundStarted(game_.Clock.TickCount());
  StartPicture();
}

void NetPlay::AbandonRound() {
  if (host_) host_->Abandon();
}

void NetPlay::BackToMenu() {
  if (host_) host_->BackToMenu();
}

AllSlotSettings NetPlay::OwnSettings(const AllSlotSettings& shown) const {
  return host_ ? host_->OwnSettings(shown) : shown;
}

// Unlike StopNetwork, this keeps the session objects and leaves the menu alone, which lets the
// destructor call it as well.
void NetPlay::Close() {
  if (host_) host_->Close();
  if (guest_) guest_->Leave();
  router_->Finish();
}

// --- the guest's side ---

void NetPlay::ShowingResults(TfrmStats* stats) { results_ = stats; }

// Empties pending_ while reading it, so each event is handed out once.
NetPlay::GuestEvent NetPlay::TakeGuestEvent() { return std::exchange(pending_, GuestEvent::None); }

void NetPlay::GuestJoined() {
  ShowMenuState();
  if (guest_ && menu_) menu_->ShowHostSettings(guest_->HostTable().RoundCount, guest_->HostTable().Speed);
}

void NetPlay::GuestMatchStarted() {
  if (game_.SoundOn) window_.SetMusic(true);
  // The setup dialog, and whatever is open over it, makes way for the match.
  if (inMenu_ && menu_) {
    // Dialogs on top go first: their nested event loops must return before the menu's own exec()
    // can.
    CancelDialogsAbove(menu_);
    menu_->done(DialogHostStartedMatch);
  }
}

void NetPlay::GuestRoundStarted() {
  // As a round's set-up does here: no turn left over from before.
  for (const int slot : ownSlots_) game_.SetTurns(slot, false, false);
  game_.FollowRound(true);
  window_.LoadBackBuffer();
  window_.InvalidateAll();
  StartPicture();
  // The next round is already running, so an end of round the loop has not yet taken is out of
  // date. BackToMenu and Ended stay.
  if (pending_ == GuestEvent::RoundEnded) pending_ = GuestEvent::None;
  if (results_) {
    CancelDialogsAbove(results_);
    results_->done(DialogHostWentOn);
  }
}

void NetPlay::GuestBackToMenu() {
  // When not following, there is no match to leave.
  if (!following_) return;
  pending_ = GuestEvent::BackToMenu;
  CancelOpenDialogs();
}

void NetPlay::GuestEnded(const QString& why) {
  // Done first, so that whoever hears of the end below already finds the mode Local.
  EndGuest();
  if (following_) {
    pending_ = GuestEvent::Ended;
    endedMessage_ = why;
    CancelOpenDialogs();
    return;
  }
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
