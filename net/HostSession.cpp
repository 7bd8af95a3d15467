/*
 * Runs the host's side of a network game. A peer gets a challenge in OnConnect, has its Join
 * checked and its players seated in free slots, and from then on its turns feed the shared
 * timeline. In a round RunPass sets the order: read the socket, settle, run the ticks due, send
 * turns, and tell the end once it is confirmed. guests_ holds the connections and slots_ the
 * seats, and a seat can outlive its connection: a guest lost during a match leaves its slot
 * remote, with no owner, until the match is over.
 */
#include "net/HostSession.h"

#include <QHostAddress>
#include <algorithm>
#include <iterator>

#include "engine/MatchLimits.h"
#include "engine/TGame.h"
#include "net/BindAddress.h"
#include "net/JoinProof.h"
#include "net/MessageCodec.h"
#include "net/NetLog.h"
#include "net/PeerName.h"
#include "net/Snapshot.h"

namespace vlnovec::net {

namespace {

QString ReasonText(RefuseReason reason) {
  switch (reason) {
    case RefuseReason::Version:
      return QStringLiteral("another version");
    case RefuseReason::Password:
      return QStringLiteral("wrong password");
    case RefuseReason::Full:
      return QStringLiteral("not enough free slots");
    case RefuseReason::Busy:
      return QStringLiteral("a match is being played");
  }
  return {};
}

}  // namespace

HostSession::HostSession(TGame& game, SharedMatch& match, QString version, QString password)
    : game_(game), match_(match), version_(std::move(version)), password_(std::move(password)) {
  // Also while a dialog is open: the guests' last turns of a round, and
  // that nothing changed since, must reach them.
  heartbeat_.setInterval(int(kTurnHeartbeatMs));
  connect(&heartbeat_, &QTimer::timeout, this, [this] { SendTurns(clock_.TickCount()); });
}

// Close may still hand slots back through game_, so the TGame has to outlive the session.
HostSession::~HostSession() { Close(); }

bool HostSession::Listen(std::uint16_t port, QString* error) {
  const BindAddress bind = BindAddressFromEnvironment();
  QString why;
  // Refused here because an empty Ipv4 passed on to the socket would look the same as the variable
  // not being set.
  if (bind.Set && !bind.Ipv4) {
    why = QStringLiteral("VLNOVEC_NET_BIND names no IPv4 address");
  } else {
    socket_ = NetSocket::Listen(port, bind.Ipv4, *this, &why);
  }
  if (!socket_) {
    NetLog(QStringLiteral("cannot host: %1").arg(why));
    if (error) *error = why;
    return false;
  }
  announced_ = !bind.Set;
  NetLog(announced_ ? QStringLiteral("hosting on UDP port %1").arg(socket_->Port())
                    : QStringLiteral("hosting on UDP port %1 of %2 only, not announced")
                          .arg(socket_->Port())
                          .arg(QHostAddress(*bind.Ipv4).toString()));
  return true;
}

std::uint16_t HostSession::Port() const { return socket_ ? socket_->Port() : 0; }

// Peers still in the handshake, waiting for their password check or refused are in guests_ too,
// but do not count.
int HostSession::GuestCount() const {
  return int(std::count_if(guests_.begin(), guests_.end(),
                           [](const auto& entry) { return entry.second.Joined; }));
}

// Slots count from 1; slot 0 would wrap to a huge index, which at() answers with an exception. A
// slot whose guest left during a match still counts as remote until Release.
bool HostSession::IsRemote(int slot) const { return slots_.at(std::size_t(slot - 1)).Remote; }

// Values changed during a match are only kept; they reach the guests with the table that
// BackToMenu sends.
void HostSession::ShowSettings(int rounds, int speedPosition) {
  shownRounds_ = std::clamp(rounds, kMinRoundCount, kMaxRoundCount);
  shownSpeed_ = std::clamp(speedPosition, 0, kSpeedPositions - 1);
  SendLobbyIfChanged();
}

void HostSession::SetHostName(const QString& name) {
  hostName_ = name;
  SendLobbyIfChanged();
}

Table HostSession::CurrentTable() const {
  Table table;
  table.RoundCount = std::uint8_t(playing_ ? std::clamp(game_.State().RoundCount, kMinRoundCount, kMaxRoundCount) : shownRounds_);
  table.Speed = std::uint8_t(shownSpeed_);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TWorm& worm = game_.Worm(slot);
    Peer* owner = slots_[std::size_t(slot - 1)].Owner;
    const auto guest = owner ? guests_.find(owner) : guests_.end();
    // A slot whose guest has gone is still remote until released, on no machine.
    const bool remote = guest != guests_.end();
    // Number 0 means no guest, since CheckJoin numbers guests from 1. A slot whose guest has gone
    // therefore shows as not remote here, though IsRemote still says it is.
    table.Slots[std::size_t(slot - 1)] = {worm.Active, worm.Human, remote, worm.Name,
                                          remote ? guest->second.Number : std::uint8_t(0)};
    if (remote)
      table.RoundTripMs[guest->second.Number] = std::uint16_t(
          std::min<std::uint32_t>(guest->second.ShownRoundTripMs, kShownRoundTripMaxMs));
  }
  table.HostName = hostName_.toStdString();
  return table;
}

// Comparing whole tables keeps repeated calls from sending anything. Resetting lastLobby_ forces
// the next table out even if it is unchanged, which a new guest and the return from a match rely
// on.
void HostSession::SendLobbyIfChanged() {
  if (playing_) return;
  const Table table = CurrentTable();
  if (lastLobby_ == table) return;
  lastLobby_ = table;
  SendToGuests(Lobby{table});
  emit TableChanged();
}

void HostSession::SendToGuests(const Message& message) {
  if (!socket_) return;
  // A guest still in its handshake would take a table or a round's start for an unexpected message
  // and end its session.
  for (const auto& [peer, guest] : guests_)
    if (guest.Joined) socket_->Send(peer, kGameChannel, message);
}

void HostSession::MatchStarted(std::uint32_t nowMs) {
  // Set before CurrentTable runs, which then takes the round count from the game and not from the
  // menu's setting.
  playing_ = true;
  lastLobby_.reset();
  MatchStart start{CurrentTable(), {}, game_.State().SpeedFactor};
  SharedSetup setup{start.Now.Slots, {}, game_.State().SpeedFactor, game_.State().RoundCount};
  // The same lengths go into the guests' message and the host's own setup, so that every machine
  // starts the match from equal values.
  for (int i = 0; i < kSlotCount; ++i)
    start.ProbeLength[std::size_t(i)] = setup.ProbeLength[std::size_t(i)] =
        std::uint8_t(game_.State().Worms[std::size_t(i)].ProbeLength);
  match_.StartMatch(setup);
  gone_ = 0;
  // Has to go before RoundStarted sends the first round's start: a guest accepts that only once
  // MatchStart has put it into its playing stage.
  SendToGuests(start);
  RoundStarted(nowMs);
}

void HostSession::RoundStarted(std::uint32_t nowMs) {
  roundNo_ = std::uint8_t(game_.State().RoundNo);
  const std::uint32_t seed = std::uint32_t(game_.Rng.Random(0x7FFFFFFF));
  // Bit slot - 1 stands for a slot: with only slots 1 and 3 not remote the mask is 1 | 4 = 5.
  // Inactive slots that no guest holds are in it too.
  std::uint8_t own = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if (!IsRemote(slot)) own = std::uint8_t(own | (1 << (slot - 1)));
  // The slots of guests gone stay off until the match is over.
  const std::uint8_t playing = std::uint8_t(match_.Game().Playing() & ~gone_);
  match_.StartRound(game_.State().RoundNo, seed, playing, own, nowMs);
  outs_.clear();
  checkTick_ = check_ = 0;
  abandonAt_ = 0;
  endSent_ = false;
  roundClock_.start();
  lastRead_.invalidate();
  for (auto& [peer, guest] : guests_) {
    // An Ack of 0 makes the first Frames carry the changes from the round's beginning, and a
    // cleared InRound keeps copies of the round's start going until the guest's first turns come.
    guest.Ack = guest.Tick = guest.SentAt = guest.SentHostTick = 0;
    guest.InRound = false;
    guest.LagCount = 0;
    guest.SentChanges = 0;
    guest.RepairSent = false;
  }
  if (socket_) socket_->SetPolled(true);
  roundStart_ = RoundStart{roundNo_, std::uint8_t(game_.State().RoundCount), seed, playing};
  SendToGuests(roundStart_);
  // Now, not at the first tick's read: the guests' rounds start with it.
  Flush();
  heartbeat_.start();
}

// Takes effect at the first tick not run yet: with the timeline at 120 the slot is out from 121.
// outs_ goes whole into each Frames, so a lost message costs nothing; guests skip the entries they
// already have.
void HostSession::PutOut(int slot) {
  Rollback& timeline = match_.Timeline();
  const std::uint32_t tick = timeline.Tick() + 1;
  match_.Game().PutOut(slot, tick);
  timeline.StopWaiting(slot);
  timeline.Redo(tick);
  outs_.push_back({std::uint8_t(slot), tick});
}

// Breaks the round off at the next tick. Nothing is sent from here: each later Frames repeats
// abandonAt_, where 0 means the round was not broken off.
void HostSession::Abandon() {
  Rollback& timeline = match_.Timeline();
  abandonAt_ = timeline.Tick() + 1;
  timeline.DecideThrough(abandonAt_);
  match_.Game().AbandonAt(abandonAt_);
}

bool HostSession::RunPass(IClock& clock, const std::function<SharedMatch::OwnTurns()>& ownTurns) {
  if (!match_.InRound() || endSent_) return false;
  // Reading comes before the ticks so that turns already here are settled into the timeline and
  // need not be guessed. The round is over only at a confirmed end, as a late turn may still undo
  // one reached on guesses.
  ReadBeforeTick();
  match_.Settle();
  match_.RunDueTicks(clock, ownTurns);
  SendTurns(clock.TickCount());
  if (!match_.Timeline().ConfirmedEnd()) return false;
  // Set before RoundEnded, whose SendTurns then already sends copies of the end and shortens the
  // heartbeat. It also makes later passes return false, so the end is reported once.
  endSent_ = true;
  RoundEnded();
  return true;
}

void HostSession::RoundEnded() {
  if (socket_) socket_->SetPolled(false);
  const TGame& game = match_.Game().Game();
  RoundEnd end;
  end.LastTick = match_.Timeline().Tick();
  end.Outcome = OutcomeOf(game.State());
  roundEnd_ = end;
  endSentAt_ = clock_.TickCount();
  // A guest finishes the round only when it knows every turn through LastTick, so the outstanding
  // turns are offered along with the end.
  SendTurns(endSentAt_);
  SendToGuests(end);
  Flush();
}

std::uint32_t HostSession::SettledTick() {
  // The socket is read between our passes too: turns taken since the last
  // one may undo what our ticks guessed, and those ticks count as confirmed
  // already. After the round's end its state is the one the guests were told.
  if (!endSent_) match_.Settle();
  const Rollback& timeline = match_.Timeline();
  // Turns can be known further than the ticks have run: confirmed through 130 with 124 run gives
  // 124, the last state that both exists and is final.
  return std::min(timeline.Confirmed(), timeline.Tick());
}

void HostSession::KeepCheck() {
  // Rounds down to a multiple of kCheckEvery: were that 50, settled tick 174 would give 150. The
  // checksum is taken once per step and repeated in each Frames until the next step; tick 0 means
  // there is none yet.
  const std::uint32_t tick = SettledTick() / kCheckEvery * kCheckEvery;
  if (tick == 0 || tick == checkTick_) return;
  checkTick_ = tick;
  check_ = match_.Game().Checksum(Rollback::PlaceOf(tick));
}

void HostSession::SendTurns(std::uint32_t nowMs) {
  if (!socket_ || !playing_ || roundNo_ == 0) return;
  // While the round's end goes beside the turns, a dialog over the arena
  // must not hold its copies back.
  const int interval = int(endSent_ && nowMs - endSentAt_ < kEndCopiesMs ? kTurnRepeatMs : kTurnHeartbeatMs);
  // Setting a running QTimer's interval starts its wait again, so doing it on every pass could
  // keep the heartbeat from ever firing.
  if (heartbeat_.interval() != interval) heartbeat_.setInterval(interval);
  KeepCheck();
  for (auto& [peer, guest] : guests_)
    if (guest.Joined) SendFrames(peer, guest, nowMs, false);
}

// Each message carries all changes after the guest's last Ack, so none needs resending: if the one
// sent at tick 100 is lost, the next still starts from the same Ack.
void HostSession::SendFrames(Peer* peer, Guest& guest, std::uint32_t nowMs, bool always) {
  const Rollback& timeline = match_.Timeline();
  Frames frames;
  frames.RoundNo = roundNo_;
  frames.HostTick = timeline.Tick();
  frames.After = guest.Ack;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // The message tells it as a difference from our tick. Only a slot
    // nobody waits for (a computer, a guest gone) is known that far off;
    // told as known nearer, it is still held as it last went.
    frames.Known[std::size_t(slot - 1)] = std::uint32_t(std::clamp<std::int64_t>(
        timeline.KnownThrough(slot), std::max<std::int64_t>(0, std::int64_t(frames.HostTick) - INT16_MAX),
        std::int64_t(frames.HostTick) + INT16_MAX));
    const std::vector<TurnChange> changes = timeline.ChangesAfter(slot, std::min(guest.Ack, timeline.KnownThrough(slot)));
    frames.Changes.insert(frames.Changes.end(), changes.begin(), changes.end());
  }
  std::stable_sort(frames.Changes.begin(), frames.Changes.end(),
                   [](const TurnChange& a, const TurnChange& b) { return a.Tick < b.Tick; });
  // Unsigned subtraction stays right when the millisecond count wraps: from 0xFFFFFFF0 to 0x10 it
  // gives 32.
  const std::uint32_t since = nowMs - guest.SentAt;
  const bool fresh = frames.Changes.size() != guest.SentChanges || frames.HostTick < guest.SentHostTick;
  // A guest that has not started the round yet waits for its start, one
  // that has not seen it end for its end: the copies come as often as
  // unacknowledged turns.
  const bool ending = endSent_ && nowMs - endSentAt_ < kEndCopiesMs;
  const bool due = since >= kTurnHeartbeatMs ||
                   ((!frames.Changes.empty() || !guest.InRound || ending) && since >= kTurnRepeatMs);
  if (!always && !fresh && !due) return;
  if (frames.Changes.size() > kMaxTurnChanges) {
    // The rest in the next one: known only up to the first change left out.
    const std::uint32_t cut = frames.Changes[kMaxTurnChanges].Tick;
    // Relies on the sort by tick above. If the first change over the limit is at tick 210, all
    // changes of 210 go, even those that would fit, and Known is capped at 209, so no guest takes
    // a half-told tick for complete.
    std::erase_if(frames.Changes, [cut](const TurnChange& c) { return c.Tick >= cut; });
    for (std::uint32_t& known : frames.Known) known = std::min(known, cut - 1);
  }
  frames.Outs = outs_;
  frames.AbandonAt = abandonAt_;
  // The guest halves the difference between its own least lag and this one. If it runs 2 ticks
  // ahead and messages take 3 ticks each way, it measures 5 and the host 1, and (5 - 1) / 2 gives
  // 2 again. Until the ring is full only the samples taken so far are looked at.
  if (guest.LagCount > 0)
    frames.Lag = std::int16_t(std::clamp(*std::min_element(guest.Lags.begin(), guest.Lags.begin() + std::ptrdiff_t(std::min(guest.LagCount, kSyncSamples))), -30000, 30000));
  frames.CheckTick = checkTick_;
  frames.Check = check_;
  guest.SentAt = nowMs;
  guest.SentHostTick = frames.HostTick;
  // Counted after the cut: while changes are left out, the full count at the next call differs
  // from this one and so passes as fresh.
  guest.SentChanges = frames.Changes.size();
  // The round's start goes reliable on the game's channel too, where a loss
  // costs a resend's wait; a copy beside each of these until the guest's
  // turns of the round come costs only their interval.
  if (!guest.InRound) socket_->SendUnreliable(peer, kTurnChannel, roundStart_);
  socket_->SendUnreliable(peer, kTurnChannel, frames);
  // Likewise the round's end, for a while.
  if (ending) socket_->SendUnreliable(peer, kTurnChannel, roundEnd_);
}

void HostSession::BackToMenu() {
  playing_ = false;
  roundNo_ = 0;
  heartbeat_.stop();
  match_.EndRound();
  if (socket_) socket_->SetPolled(false);
  ReleaseDeparted();
  // Has to precede the table: a guest that still believes it is playing takes a Lobby for an
  // unexpected message and ends its session. The slots are released before that, so the table
  // shows the host's own players in them.
  SendToGuests(net::BackToMenu{});
  SendLobbyIfChanged();
}

void HostSession::Flush() {
  if (socket_) socket_->Flush();
}

void HostSession::ReadBeforeTick() {
  if (!socket_) return;
  socket_->Service();
  // Servicing the socket runs this session's callbacks and the signals they emit, so the round is
  // checked again.
  if (!match_.InRound() || endSent_) return;
  // Counted from the round's start too, or from a pause of our own (a
  // question over the arena): without ticks there is nothing to answer.
  if (lastRead_.isValid() && lastRead_.elapsed() > kRoundSilenceMs / 2) roundClock_.start();
  lastRead_.start();
  const auto sinceStart = std::uint32_t(roundClock_.elapsed());
  // Collected first, because GuestGone erases from guests_ and would break a loop running over it.
  // The lesser of the two times counts: a guest silent for 9000 ms in a round 400 ms old has been
  // silent for 400.
  std::vector<Peer*> silent;
  // Only a guest that has started this round sends its turns all the time.
  for (const auto& [peer, guest] : guests_)
    if (guest.Joined && guest.InRound && std::min(socket_->SilentMs(peer), sinceStart) > kRoundSilenceMs)
      silent.push_back(peer);
  for (Peer* peer : silent) {
    NetLog(QStringLiteral("%1 was lost: silent for %2 ms in a round (%3)")
               .arg(guests_[peer].Address)
               .arg(std::min(socket_->SilentMs(peer), sinceStart))
               .arg(NetSocket::LinkOf(peer)));
    GuestGone(peer);
    socket_->DisconnectNow(peer, Farewell::None);
  }
}

void HostSession::Close() {
  if (!socket_) return;
  for (const auto& entry : guests_) socket_->DisconnectNow(entry.first, Farewell::HostQuits);
  guests_.clear();
  socket_.reset();
  for (SlotHolder& holder : slots_) holder.Owner = nullptr;
  // During a match the slots stay remote without an owner, and BackToMenu releases them.
  if (!playing_) ReleaseDeparted();
}

AllSlotSettings HostSession::OwnSettings(const AllSlotSettings& shown) const {
  // A remote slot shows the guest's name and no keys; what the host had there before the guest
  // joined is put back in the copy, while the game itself stays as it is.
  AllSlotSettings own = shown;
  for (std::size_t i = 0; i < own.size(); ++i)
    if (slots_[i].Remote) own[i] = slots_[i].Own;
  return own;
}

int HostSession::FreeSlots() const {
  int free = 0;
  // A slot whose guest has gone counts as taken until it is released, because the host's own
  // settings still have to return to it.
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if (!game_.Worm(slot).Active && !IsRemote(slot)) ++free;
  return free;
}

void HostSession::OnConnect(Peer* peer, std::uint32_t data) {
  if (data != kConnectMagic) {
    NetLog(QStringLiteral("turned away %1: not a Vlnovec guest").arg(NetSocket::AddressOf(peer)));
    socket_->DisconnectNow(peer, Farewell::Malformed);
    return;
  }
  Guest& guest = guests_[peer];
  // ENet uses its peer structures again for later connections, so nothing of an earlier guest may
  // be left in the entry.
  guest = Guest{};
  guest.Nonce = NewChallenge();
  guest.Address = NetSocket::AddressOf(peer);
  guest.Host = NetSocket::HostOf(peer);
  NetSocket::KeepTimeouts(peer);
  NetSocket::NeverThrottle(peer);
  socket_->Send(peer, kGameChannel, Hello{kProtocolVersion, version_.toStdString(), !password_.isEmpty(), guest.Nonce});
}

void HostSession::OnReceive(Peer* peer, std::uint8_t channel, std::span<const std::uint8_t> bytes) {
  const auto found = guests_.find(peer);
  if (found == guests_.end()) return;
  Guest& guest = found->second;
  if (guest.Refused) return;
  // Nothing more is expected while its Join waits.
  if (guest.Waiting) return Drop(peer, QStringLiteral("a message after its join"));
  const std::optional<Message> message = Decode(bytes);
  if (!guest.Joined) {
    // Another version may well speak another Join: its first fields say so.
    const std::optional<PeerVersion> peek = PeekVersion(bytes);
    if (peek && (peek->Protocol != kProtocolVersion || peek->Version != version_.toStdString())) {
      NetLog(QStringLiteral("%1 plays version %2").arg(guest.Address, QString::fromStdString(CleanName(peek->Version))));
      RefuseGuest(peer, guest, RefuseReason::Version);
      return;
    }
    if (message && channel == kGameChannel && std::holds_alternative<Join>(*message)) {
      TakeJoin(peer, guest, std::get<Join>(*message));
      return;
    }
  } else if (message && channel == kTurnChannel && std::holds_alternative<Turns>(*message)) {
    TakeTurns(peer, guest, std::get<Turns>(*message));
    return;
  } else if (message && channel == kGameChannel && std::holds_alternative<RepairAsk>(*message)) {
    TakeRepairAsk(peer, guest, std::get<RepairAsk>(*message));
    return;
  }
  // Ends up here for bytes that do not decode, a message on the wrong channel, or a second Join
  // from a guest that already joined.
  Drop(peer, QStringLiteral("a malformed or unexpected message"));
}

void HostSession::TakeJoin(Peer* peer, Guest& guest, const Join& join) {
  if (!password_.isEmpty()) {
    const qint64 now = socket_->NowMs();
    const qint64 at = guesses_.CheckAt(guest.Host, now);
    // CheckAt has booked this moment for the Join, so it is put aside and OnIdle checks it when
    // the time comes.
    if (at > now) {
      guest.Waiting = join;
      guest.CheckAtMs = at;
      return;
    }
  }
  CheckJoin(peer, guest, join);
}

void HostSession::CheckJoin(Peer* peer, Guest& guest, const Join& join) {
  // The password comes before the other grounds for refusal, so a wrong one counts against the
  // address even while a match is being played.
  if (!password_.isEmpty()) {
    if (!ProofMatches(join.Answer, AnswerChallenge(password_, guest.Nonce))) {
      guesses_.Wrong(guest.Host, socket_->NowMs());
      return RefuseGuest(peer, guest, RefuseReason::Password);
    }
    guesses_.Right(guest.Host);
  }
  if (playing_) return RefuseGuest(peer, guest, RefuseReason::Busy);
  if (int(join.Players.size()) > FreeSlots()) return RefuseGuest(peer, guest, RefuseReason::Full);

  Welcome welcome;
  QStringList placed;
  // FreeSlots counted by the same test as the search below, so the search ends within the slots.
  // With 1 and 3 taken and 2 and 4 free, two players get 2 and 4.
  int slot = 1;
  for (const JoinPlayer& player : join.Players) {
    while (game_.Worm(slot).Active || IsRemote(slot)) ++slot;
    const TWorm& worm = game_.Worm(slot);
    SlotHolder& holder = slots_[std::size_t(slot - 1)];
    // Saves the host's own settings for Release; this has to happen before SetPlayer overwrites
    // the worm they are read from.
    holder = {peer, true, {worm.Name, worm.KeyLeft, worm.KeyRight, worm.Active, worm.Human}};
    // No key of this machine steers a guest's worm.
    game_.SetPlayer(slot, {player.Name, 0, 0, true, player.Human});
    // Slots and Human run parallel in the order the guest brought its players, and its turns name
    // a player by that index.
    guest.Slots.push_back(std::uint8_t(slot));
    guest.Human.push_back(player.Human);
    welcome.Slots.push_back(std::uint8_t(slot));
    placed << QStringLiteral("'%1' in slot %2").arg(QString::fromStdString(player.Name)).arg(slot);
  }
  guest.Joined = true;
  // Finds the lowest number no other joined guest has: with 1 and 3 in use, the newcomer becomes
  // 2.
  guest.Number = 1;
  while (std::any_of(guests_.begin(), guests_.end(), [&](const auto& other) {
    return &other.second != &guest && other.second.Joined && other.second.Number == guest.Number;
  }))
    ++guest.Number;
  guest.ShownRoundTripMs = NetSocket::RoundTripMs(peer);
  NetLog(QStringLiteral("%1 joined: %2").arg(guest.Address, placed.join(QStringLiteral(", "))));
  // Has to go before the table, since a guest waiting for its answer does not accept a Lobby yet.
  socket_->Send(peer, kGameChannel, welcome);
  lastLobby_.reset();  // the newcomer needs the table too
  SendLobbyIfChanged();
  emit SlotsChanged();
}

// The whole message is checked before any of it is used, so a bad change leaves the timeline
// untouched. The guest's player index turns into a host slot here: index 1 of a guest seated in
// slots 2 and 4 means slot 4.
void HostSession::TakeTurns(Peer* peer, Guest& guest, const Turns& turns) {
  // A guest steers its own persons and nothing else.
  for (const TurnChange& change : turns.Changes)
    if (change.Slot >= guest.Slots.size() || !guest.Human[change.Slot])
      return Drop(peer, QStringLiteral("a turn for a player it does not have"));
  // Late from a round before, or before this one started here.
  if (!match_.InRound() || turns.RoundNo != roundNo_) return;
  Rollback& timeline = match_.Timeline();
  for (std::size_t player = 0; player < guest.Slots.size(); ++player) {
    const int slot = guest.Slots[player];
    if (!guest.Human[player] || !timeline.Waited(slot)) continue;
    std::vector<TurnChange> changes;
    for (const TurnChange& change : turns.Changes)
      if (change.Slot == player) changes.push_back({change.Tick, std::uint8_t(slot), change.Turns});
    timeline.Take(slot, turns.After, turns.Tick, changes);
  }
  guest.InRound = true;
  // Turns travel unreliable and may come out of order: after an Ack of 90, a late 84 leaves it at
  // 90.
  guest.Ack = std::max(guest.Ack, turns.Ack);
  guest.Tick = turns.Tick;
  guest.Lags[guest.LagCount++ % kSyncSamples] = std::int32_t(timeline.Tick()) - std::int32_t(turns.Tick);
}

void HostSession::TakeRepairAsk(Peer* peer, Guest& guest, const RepairAsk& ask) {
  // Once a round, and only for the round being played: the host's own
  // state is only read (settled, as its next pass would).
  if (!match_.InRound() || ask.RoundNo != roundNo_ || guest.RepairSent) return;
  const std::uint32_t tick = SettledTick() / Rollback::kStateStride * Rollback::kStateStride;
  const std::size_t place = Rollback::PlaceOf(tick);
  // The place may hold another tick's state. Then nothing is sent, and the guest stops holding
  // back its round's end for the repair after kRepairWaitMs.
  if (match_.Game().KeptTick(place) != tick) return;
  guest.RepairSent = true;
  const std::vector<std::uint8_t> bytes = EncodeSnapshot(match_.Game().KeptSnapshot(place));
  // Rounds up: with parts of 1000 bytes, 2500 bytes would make three, the last of 500. They go in
  // order on the game's channel, as the guest gives up on the repair if an index is not the next
  // one.
  const std::size_t count = (bytes.size() + kRepairPartBytes - 1) / kRepairPartBytes;
  for (std::size_t i = 0; i < count; ++i) {
    const auto from = bytes.begin() + std::ptrdiff_t(i * kRepairPartBytes);
    const auto to = bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), (i + 1) * kRepairPartBytes));
    socket_->Send(peer, kGameChannel, RepairPart{roundNo_, std::uint16_t(i), std::uint16_t(count), {from, to}});
  }
  NetLog(QStringLiteral("%1 takes over our state after tick %2 (%3 bytes)").arg(guest.Address).arg(tick).arg(bytes.size()));
}

// The entry stays in guests_ with Refused set, so that later messages from the peer are passed
// over and the join deadline no longer applies to it.
void HostSession::RefuseGuest(Peer* peer, Guest& guest, RefuseReason reason) {
  log_.Note(guest.Host, guest.Address, QStringLiteral("refused %1: ") + ReasonText(reason), socket_->NowMs());
  guest.Refused = true;
  socket_->Send(peer, kGameChannel, Refuse{reason, std::uint8_t(FreeSlots()), version_.toStdString()});
  socket_->Disconnect(peer, Farewell::Refused);
}

void HostSession::Drop(Peer* peer, const QString& why) {
  // The address is read before GuestGone, after which guests_[peer] would create a new, empty
  // guest.
  NetLog(QStringLiteral("dropped %1: %2").arg(guests_[peer].Address, why));
  GuestGone(peer);
  socket_->DisconnectNow(peer, Farewell::Malformed);
}

void HostSession::OnDisconnect(Peer* peer, std::uint32_t data) {
  const auto found = guests_.find(peer);
  // Without an entry the peer was turned away at the connect or has been taken out already, slots
  // included.
  if (found == guests_.end()) return;
  if (found->second.Joined)
    NetLog(QStringLiteral("%1 %2").arg(found->second.Address,
                                       data == std::uint32_t(Farewell::GuestLeaves) ? QStringLiteral("left")
                                                                                    : QStringLiteral("was lost")));
  GuestGone(peer);
}

void HostSession::GuestGone(Peer* peer) {
  const auto found = guests_.find(peer);
  if (found == guests_.end()) return;
  const bool joined = found->second.Joined;
  // Erased before the slots are dealt with, so that neither the new table nor its recipients
  // include this guest.
  guests_.erase(found);
  if (!joined) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    SlotHolder& holder = slots_[std::size_t(slot - 1)];
    if (holder.Owner != peer) continue;
    holder.Owner = nullptr;
    // Slot 3 sets the value 4. RoundStarted keeps these slots out of the match's later rounds, and
    // MatchStarted clears the mask.
    gone_ = std::uint8_t(gone_ | (1 << (slot - 1)));
    if (match_.InRound()) PutOut(slot);
    if (!playing_) Release(slot);
  }
  SendLobbyIfChanged();
  emit SlotsChanged();
}

void HostSession::Release(int slot) {
  SlotHolder& holder = slots_[std::size_t(slot - 1)];
  // Does nothing for a slot that was never a guest's or still has its guest, so calling it again
  // is harmless.
  if (!holder.Remote || holder.Owner) return;
  game_.SetPlayer(slot, holder.Own);
  holder = SlotHolder{};
}

void HostSession::ReleaseDeparted() {
  bool any = false;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const SlotHolder& holder = slots_[std::size_t(slot - 1)];
    if (holder.Remote && !holder.Owner) {
      Release(slot);
      any = true;
    }
  }
  if (any) emit SlotsChanged();
}

void HostSession::OnIdle() {
  // The round trips the table shows, taken afresh now and then: every change
  // of ENet's running figure would send the table anew.
  if (!tripsTaken_.isValid() || tripsTaken_.hasExpired(kRoundTripRefreshMs)) {
    tripsTaken_.start();
    for (auto& [peer, guest] : guests_) guest.ShownRoundTripMs = NetSocket::RoundTripMs(peer);
    SendLobbyIfChanged();
  }
  std::vector<Peer*> silent;
  for (const auto& [peer, guest] : guests_)
    if (guest.Joined && socket_->SilentMs(peer) > kPeerTimeoutMs) silent.push_back(peer);
  for (Peer* peer : silent) {
    NetLog(QStringLiteral("%1 was lost (%2)").arg(guests_[peer].Address, NetSocket::LinkOf(peer)));
    GuestGone(peer);
    socket_->DisconnectNow(peer, Farewell::None);
  }
  const qint64 now = socket_->NowMs();
  std::vector<Peer*> late, due;
  for (const auto& [peer, guest] : guests_) {
    if (guest.Joined || guest.Refused) continue;
    // The join deadline does not apply to a guest that waits, as the delay is the host's own
    // doing.
    if (guest.Waiting) {
      if (guest.CheckAtMs <= now) due.push_back(peer);
    } else if (socket_->AgeMs(peer) > kJoinDeadlineMs) {
      late.push_back(peer);
    }
  }
  for (Peer* peer : late) {
    // Erased directly and not through GuestGone, since a guest that never joined holds no slots.
    // The log line needs the entry, so it comes first.
    const Guest& guest = guests_[peer];
    log_.Note(guest.Host, guest.Address, QStringLiteral("let go of %1: it never joined"), now);
    guests_.erase(peer);
    socket_->DisconnectNow(peer, Farewell::TooSlow);
  }
  for (Peer* peer : due) {
    const auto found = guests_.find(peer);
    // A check may refuse or drop others of the list meanwhile.
    if (found == guests_.end() || !found->second.Waiting) continue;
    // Taken out first, so that the next idle call does not check it again. CheckJoin is called and
    // not TakeJoin, which would book another moment and could put the Join off once more.
    const Join join = *std::exchange(found->second.Waiting, std::nullopt);
    CheckJoin(peer, found->second, join);
  }
  log_.Flush(now);
}

}  // namespace vlnovec::net
