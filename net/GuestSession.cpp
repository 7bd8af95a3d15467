#include "net/GuestSession.h"

#include <QHostAddress>
#include <QPointer>

#include <algorithm>

#include "engine/TGame.h"
#include "net/JoinProof.h"
#include "net/MessageCodec.h"
#include "net/NetLog.h"
#include "net/PeerName.h"
#include "net/Snapshot.h"

namespace vlnovec::net {

GuestSession::GuestSession(QString version, std::vector<JoinPlayer> players, QString password,
                           SharedMatch& match)
    : version_(std::move(version)), players_(std::move(players)), password_(std::move(password)), match_(match) {
  heartbeat_.setInterval(int(kTurnHeartbeatMs));
  connect(&heartbeat_, &QTimer::timeout, this, [this] { SendTurns(clock_.TickCount()); });
  giveUp_.setSingleShot(true);
  connect(&giveUp_, &QTimer::timeout, this, [this] {
    if (stage_ == Stage::Connecting) EndWith(answered_ ? Unfinished() : NoAnswer());
  });
  lookUp_.setSingleShot(true);
  connect(&lookUp_, &QTimer::timeout, this, [this] {
    StopLookup();
    EndWith(tr("Adresu počítače %1 se nepodařilo zjistit: jmenný server neodpověděl do %2 s.")
                .arg(endpoint_.Host)
                .arg(kLookupTimeoutMs / 1000));
  });
}

GuestSession::~GuestSession() { Leave(); }

void GuestSession::Start(const Endpoint& host) {
  endpoint_ = host;
  hostName_ = host.Port == kDefaultPort ? host.Host : QStringLiteral("%1:%2").arg(host.Host).arg(host.Port);
  const QHostAddress literal(host.Host);
  if (literal.protocol() == QAbstractSocket::IPv4Protocol) {
    ConnectTo(literal.toIPv4Address());
    return;
  }
  if (literal.protocol() == QAbstractSocket::IPv6Protocol) {
    // ENet 1.3 speaks IPv4 only.
    QMetaObject::invokeMethod(this, [this] { EndWith(tr("Síťová hra umí jen adresy IPv4.")); },
                              Qt::QueuedConnection);
    return;
  }
  // Looked up aside, so a slow name server does not freeze the window; the
  // lookup has a limit of its own, and the connect's starts after it.
  lookUp_.start(kLookupTimeoutMs);
  lookup_ = std::make_unique<NameLookup>(host.Host);
  connect(lookup_.get(), &NameLookup::Finished, this, [this](const NameLookup::Result& found) {
    lookUp_.stop();
    if (!found.Ipv4.empty()) {
      ConnectTo(found.Ipv4.front());
      return;
    }
    if (found.Ipv6)
      EndWith(tr("Počítač %1 byl nalezen, ale jen s adresou IPv6, a tu síťová hra nepoužívá.")
                  .arg(endpoint_.Host));
    else
      EndWith(tr("Adresu %1 se nepodařilo najít.").arg(endpoint_.Host));
  });
}

void GuestSession::ConnectTo(std::uint32_t ipv4) {
  if (stage_ == Stage::Ended) return;
  QString error;
  socket_ = NetSocket::Client(*this, &error);
  host_ = socket_ ? socket_->Connect(ipv4, endpoint_.Port) : nullptr;
  if (!host_) {
    NetLog(QStringLiteral("cannot connect: %1").arg(error));
    EndWith(tr("Hostitele %1 se nepodařilo zastihnout.").arg(hostName_));
    return;
  }
  NetSocket::KeepTimeouts(host_);
  // Until the host answers (OnConnect); ENet itself would try for longer.
  giveUp_.start(kConnectTimeoutMs + 1000);
}

void GuestSession::Leave() {
  if (socket_ && host_ && stage_ != Stage::Ended) socket_->DisconnectNow(host_, Farewell::GuestLeaves);
  stage_ = Stage::Ended;
  giveUp_.stop();
  heartbeat_.stop();
  StopLookup();
  host_ = nullptr;
  socket_.reset();
}

bool GuestSession::RunPass(IClock& clock, const std::function<SharedMatch::OwnTurns()>& ownTurns) {
  if (!match_.InRound() || roundOver_) return false;
  // Read in what came; the host's messages may end the session.
  const QPointer<GuestSession> alive(this);
  if (socket_) socket_->Service();
  if (!alive || !match_.InRound()) return false;
  match_.Settle();
  match_.RunDueTicks(clock, ownTurns);
  SendTurns(clock.TickCount());
  return TakeRoundOver();
}

void GuestSession::SendTurns(std::uint32_t nowMs) {
  if (stage_ != Stage::Playing || !match_.InRound() || roundOver_ || !socket_ || !host_) return;
  const Rollback& timeline = match_.Timeline();
  Turns turns;
  turns.RoundNo = roundNo_;
  turns.Tick = timeline.Tick();
  turns.After = std::min(hostAck_, turns.Tick);
  turns.Ack = std::min(timeline.Confirmed(), timeline.Tick());
  for (std::size_t player = 0; player < slots_.size(); ++player) {
    if (!players_[player].Human) continue;
    for (TurnChange change : timeline.ChangesAfter(slots_[player], turns.After)) {
      if (change.Tick > turns.Tick) break;
      change.Slot = std::uint8_t(player);
      turns.Changes.push_back(change);
    }
  }
  std::stable_sort(turns.Changes.begin(), turns.Changes.end(),
                   [](const TurnChange& a, const TurnChange& b) { return a.Tick < b.Tick; });
  const std::uint32_t since = nowMs - sentAt_;
  const bool fresh = turns.Changes.size() != sentChanges_;
  const bool due = since >= kTurnHeartbeatMs || (!turns.Changes.empty() && since >= kTurnRepeatMs);
  if (!fresh && !due) return;
  if (turns.Changes.size() > kMaxTurnChanges) {
    const std::uint32_t cut = turns.Changes[kMaxTurnChanges].Tick;
    std::erase_if(turns.Changes, [cut](const TurnChange& c) { return c.Tick >= cut; });
    turns.Tick = cut - 1;
  }
  sentAt_ = nowMs;
  sentChanges_ = turns.Changes.size();
  socket_->SendUnreliable(host_, kTurnChannel, turns);
  socket_->Flush();
}

void GuestSession::TakeFrames(const Frames& frames) {
  // Late from a round before, or ahead of this round's start.
  if (!match_.InRound() || roundOver_ || frames.RoundNo != roundNo_) return;
  Rollback& timeline = match_.Timeline();
  for (const SlotOut& out : frames.Outs) {
    if (std::find(outs_.begin(), outs_.end(), out) != outs_.end()) continue;
    outs_.push_back(out);
    match_.Game().PutOut(out.Slot, out.Tick);
    timeline.StopWaiting(out.Slot);
    timeline.Redo(out.Tick);
  }
  if (frames.AbandonAt != 0 && abandonAt_ == 0) {
    abandonAt_ = frames.AbandonAt;
    match_.Game().AbandonAt(abandonAt_);
    timeline.Redo(abandonAt_);
  }
  std::uint32_t ours = UINT32_MAX;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    std::vector<TurnChange> changes;
    for (const TurnChange& change : frames.Changes)
      if (change.Slot == slot) changes.push_back(change);
    const std::uint32_t known = frames.Known[std::size_t(slot - 1)];
    // Our own persons' turns come back only where the host had the last
    // word on them (a round it broke off).
    timeline.Take(slot, frames.After, known, changes);
    if ((match_.OwnSlots() >> (slot - 1)) & 1) ours = std::min(ours, known);
  }
  if (ours != UINT32_MAX) hostAck_ = std::max(hostAck_, ours);
  match_.Settle();
  lags_[lagCount_++ % kSyncSamples] = std::int32_t(timeline.Tick()) - std::int32_t(frames.HostTick);
  // The least difference each way is the one least held up on the way;
  // their mean is how far our ticks are ahead of the host's.
  const std::int32_t least = *std::min_element(lags_.begin(), lags_.begin() + std::ptrdiff_t(std::min(lagCount_, kSyncSamples)));
  match_.SetAhead((least - frames.Lag) / 2);
  if (frames.CheckTick > checkTick_) {
    checkTick_ = frames.CheckTick;
    check_ = frames.Check;
  }
  Verify();
}

void GuestSession::Verify() {
  const Rollback& timeline = match_.Timeline();
  if (checkTick_ <= checkedTick_) return;
  // Our round ended for good where the host's went on.
  if (timeline.ConfirmedEnd() && timeline.Tick() < checkTick_) {
    checkedTick_ = checkTick_;
    Differs("round's end", timeline.Tick());
    return;
  }
  if (std::min(timeline.Confirmed(), timeline.Tick()) < checkTick_) return;
  checkedTick_ = checkTick_;
  if (match_.Game().Checksum(Rollback::PlaceOf(checkTick_)) != check_) Differs("state", checkTick_);
}

void GuestSession::Differs(const char* what, std::uint32_t tick) {
  ++mismatches_;
  // The host's state, once a round; until it came the round does not end here.
  if (!repairAsked_ && socket_ && host_) {
    repairAsked_ = true;
    repairAskedAt_ = clock_.TickCount();
    socket_->Send(host_, kGameChannel, RepairAsk{roundNo_});
    socket_->Flush();
  }
  if (std::exchange(mismatchLogged_, true)) return;
  NetLog(QStringLiteral("the %1 here differs from the host's after tick %2 of round %3")
             .arg(QString::fromLatin1(what))
             .arg(tick)
             .arg(roundNo_));
}

void GuestSession::TakeRepairPart(const RepairPart& part) {
  if (!repairAsked_ || repaired_ || part.RoundNo != roundNo_) return;
  if (part.Index != repairParts_ || (part.Index > 0 && part.Count != repairCount_)) {
    NetLog(QStringLiteral("the host's state came in pieces out of order"));
    repaired_ = true;
    return;
  }
  repairCount_ = part.Count;
  ++repairParts_;
  repairBytes_.insert(repairBytes_.end(), part.Bytes.begin(), part.Bytes.end());
  if (repairParts_ < repairCount_) return;
  repaired_ = true;
  const std::optional<Snapshot> snapshot =
      DecodeSnapshot(repairBytes_, match_.Game().Game().Mask, match_.Game().Game().State().Worms);
  repairBytes_.clear();
  if (!snapshot || snapshot->Tick % Rollback::kStateStride != 0) {
    NetLog(QStringLiteral("the host's state came malformed"));
    return;
  }
  match_.Game().Adopt(*snapshot);
  match_.Timeline().Rebase(snapshot->Tick);
  match_.Settle();
  ++repairs_;
  NetLog(QStringLiteral("took over the host's state after tick %1").arg(snapshot->Tick));
  emit Repaired();
}

bool GuestSession::TakeRoundOver() {
  if (!hostEnd_ || roundOver_) return false;
  // The host's state is on its way: the end is looked at with it, unless
  // it never comes.
  if (repairAsked_ && !repaired_ && clock_.TickCount() - repairAskedAt_ < kRepairWaitMs) return false;
  Rollback& timeline = match_.Timeline();
  const std::uint32_t last = hostEnd_->LastTick;
  if (timeline.Confirmed() < last) return false;
  if (!timeline.Ended() && timeline.Tick() < last) {
    // Every turn is known: run on to the host's end at once.
    while (!timeline.Ended() && timeline.Tick() < last) timeline.Advance();
  }
  Verify();
  TGame& game = match_.Game().Game();
  if (!(timeline.Ended() && timeline.Tick() == last)) Differs("round's end", last);
  // The host's standings stand.
  if (!game.TakeOutcome(hostEnd_->Outcome)) Differs("standings", last);
  roundOver_ = true;
  return true;
}

void GuestSession::OnConnect(Peer* peer, std::uint32_t) {
  NetSocket::NeverThrottle(peer);
  answered_ = true;
  // From here the host's own limit for a join counts; it says when it lets go.
  if (stage_ == Stage::Connecting) giveUp_.start(kJoinDeadlineMs + 1000);
}

void GuestSession::OnReceive(Peer*, std::uint8_t channel, std::span<const std::uint8_t> bytes) {
  if (stage_ == Stage::Ended) return;
  const std::optional<Message> message = Decode(bytes);
  if (!helloSeen_) {
    if (const auto peek = PeekVersion(bytes);
        peek && (peek->Protocol != kProtocolVersion || peek->Version != version_.toStdString())) {
      EndWith(tr("Hostitel hraje Vlnovec %1, tento počítač verzi %2. Po síti spolu hrají jen "
                 "stejné verze.")
                  .arg(QString::fromStdString(CleanName(peek->Version)), version_));
      return;
    }
  }
  // Turns come on their own channel, everything else in order on the game's;
  // copies of a round's start come with the turns too.
  const bool turns = message && std::holds_alternative<Frames>(*message);
  if (message && channel == kTurnChannel && std::holds_alternative<RoundStart>(*message)) {
    TakeRoundStartCopy(std::get<RoundStart>(*message));
    return;
  }
  if (message && channel == kTurnChannel && std::holds_alternative<RoundEnd>(*message)) {
    TakeRoundEndCopy(std::get<RoundEnd>(*message));
    return;
  }
  if (message && (channel == kTurnChannel) == turns && Take(*message)) return;
  NetLog(QStringLiteral("the host %1 sent a malformed or unexpected message").arg(hostName_));
  EndWith(tr("Od hostitele přišla poškozená zpráva, spojení je ukončeno."), Farewell::Malformed);
}

bool GuestSession::Take(const Message& message) {
  if (!helloSeen_) return std::holds_alternative<Hello>(message) && TakeHello(std::get<Hello>(message));
  if (stage_ == Stage::Connecting) {
    // The host's turns travel unreliable on a channel of their own: on a
    // lossy link they overtake a Welcome that had to be sent again. They
    // belong to a round this machine hears of after that Welcome.
    if (std::holds_alternative<Frames>(message)) return true;
    if (const auto* refuse = std::get_if<Refuse>(&message)) {
      TakeRefuse(*refuse);
      return true;
    }
    const auto* welcome = std::get_if<Welcome>(&message);
    if (!welcome || welcome->Slots.size() != players_.size()) return false;
    slots_ = welcome->Slots;
    stage_ = Stage::Joined;
    giveUp_.stop();
    NetLog(QStringLiteral("joined %1").arg(hostName_));
    emit Joined();
    return true;
  }
  const bool playing = stage_ == Stage::Playing;
  if (const auto* lobby = std::get_if<Lobby>(&message)) {
    if (playing) return false;
    TakeTable(lobby->Now);
    emit TableChanged();
  } else if (const auto* start = std::get_if<MatchStart>(&message)) {
    if (playing) return false;
    TakeTable(start->Now);
    match_.StartMatch({start->Now.Slots, start->ProbeLength, start->SpeedFactor, start->Now.RoundCount});
    stage_ = Stage::Playing;
    // No round yet: the first one's start may come.
    roundNo_ = 0;
    roundOver_ = true;
    copiedStart_ = copiedEnd_ = 0;
    emit MatchStarted();
  } else if (const auto* round = std::get_if<RoundStart>(&message)) {
    if (!playing) return false;
    // Its copy was here first.
    if (round->RoundNo <= copiedStart_) return true;
    StartRound(*round);
  } else if (const auto* frames = std::get_if<Frames>(&message)) {
    TakeFrames(*frames);
  } else if (const auto* part = std::get_if<RepairPart>(&message)) {
    if (!playing) return false;
    TakeRepairPart(*part);
  } else if (const auto* end = std::get_if<RoundEnd>(&message)) {
    if (end->Outcome.RoundNo <= copiedEnd_) return true;
    if (!match_.InRound() || end->Outcome.RoundNo != roundNo_ || hostEnd_) return false;
    hostEnd_ = *end;
    if (socket_) socket_->SetPolled(false);
  } else if (std::holds_alternative<net::BackToMenu>(message)) {
    if (!playing) return false;
    stage_ = Stage::Joined;
    match_.EndRound();
    if (socket_) socket_->SetPolled(false);
    emit BackToMenu();
  } else {
    return false;
  }
  return true;
}

void GuestSession::StartRound(const RoundStart& round) {
  std::uint8_t own = 0;
  for (std::size_t player = 0; player < slots_.size(); ++player)
    if (players_[player].Human) own = std::uint8_t(own | (1 << (slots_[player] - 1)));
  match_.Game().Game().SetRoundCount(round.RoundCount);
  match_.StartRound(round.RoundNo, round.Seed, round.Playing, own, clock_.TickCount());
  roundNo_ = round.RoundNo;
  hostEnd_.reset();
  roundOver_ = false;
  hostAck_ = 0;
  lagCount_ = 0;
  checkTick_ = check_ = checkedTick_ = 0;
  outs_.clear();
  abandonAt_ = 0;
  sentAt_ = 0;
  sentChanges_ = 0;
  mismatchLogged_ = false;
  repairAsked_ = repaired_ = false;
  repairParts_ = repairCount_ = 0;
  repairBytes_.clear();
  if (socket_) socket_->SetPolled(true);
  heartbeat_.start();
  emit RoundStarted();
}

void GuestSession::TakeRoundStartCopy(const RoundStart& round) {
  // Only the round after the one this machine has seen end (or the match's
  // first): a copy never skips a round's end, whose message may still be
  // on its way. Anything else is one seen already, or early: the reliable
  // message settles it.
  if (stage_ != Stage::Playing || !roundOver_ || round.RoundNo != roundNo_ + 1) return;
  copiedStart_ = round.RoundNo;
  StartRound(round);
}

void GuestSession::TakeRoundEndCopy(const RoundEnd& end) {
  if (stage_ != Stage::Playing || !match_.InRound() || end.Outcome.RoundNo != roundNo_ || hostEnd_) return;
  copiedEnd_ = end.Outcome.RoundNo;
  hostEnd_ = end;
  if (socket_) socket_->SetPolled(false);
}

// Answers with the Join at once. It carries what AnswerChallenge makes of the password and this
// host's nonce, not password_ itself.
bool GuestSession::TakeHello(const Hello& hello) {
  helloSeen_ = true;
  Join join{kProtocolVersion, version_.toStdString(), AnswerChallenge(password_, hello.Nonce), players_};
  socket_->Send(host_, kGameChannel, join);
  socket_->Flush();
  return true;
}

void GuestSession::TakeRefuse(const Refuse& refuse) {
  switch (refuse.Reason) {
    case RefuseReason::Version:
      EndWith(tr("Hostitel hraje Vlnovec %1, tento počítač verzi %2. Po síti spolu hrají jen "
                 "stejné verze.")
                  .arg(QString::fromStdString(refuse.Version), version_));
      break;
    // An empty password means the player has not entered one yet, which calls for a different hint
    // than a wrong one.
    case RefuseReason::Password:
      EndWith(password_.isEmpty() ? tr("Hra je chráněna heslem. Zadejte ho v okně Síťová hra.")
                                  : tr("Heslo nesouhlasí."));
      break;
    case RefuseReason::Full:
      EndWith(tr("Ve hře už není místo pro všechny vaše hráče (volná místa: %1, vašich hráčů: %2).")
                  .arg(refuse.FreeSlots)
                  .arg(players_.size()));
      break;
    case RefuseReason::Busy:
      EndWith(tr("Hostitel právě hraje. Připojte se, až bude zpět v nabídce."));
      break;
  }
}

void GuestSession::TakeTable(const Table& table) { table_ = table; }

void GuestSession::OnDisconnect(Peer*, std::uint32_t data) {
  if (stage_ == Stage::Ended) return;
  host_ = nullptr;
  if (data == std::uint32_t(Farewell::HostQuits))
    EndWith(tr("Hostitel ukončil síťovou hru."));
  else if (data == std::uint32_t(Farewell::Malformed))
    EndWith(tr("Hostitel ukončil spojení: nerozuměl zprávě z tohoto počítače."));
  else if (stage_ == Stage::Connecting)
    EndWith(answered_ ? Unfinished() : NoAnswer());
  else
    EndWith(tr("Spojení s hostitelem se přerušilo."));
}

QString GuestSession::NoAnswer() const {
  // Silence is what a host behind a router that did not open its port gives.
  return tr("Hostitel %1 neodpověděl: nejspíš nemá otevřený port (router nebo firewall).").arg(hostName_);
}

QString GuestSession::Unfinished() const {
  return tr("Hostitel %1 odpověděl, ale připojení se nepodařilo dokončit: spojení ztrácí příliš mnoho dat.")
      .arg(hostName_);
}

void GuestSession::OnIdle() {
  if (stage_ == Stage::Connecting || stage_ == Stage::Ended || !host_) return;
  if (socket_->SilentMs(host_) <= kPeerTimeoutMs) return;
  NetLog(QStringLiteral("the host %1 was silent for %2 ms (%3)")
             .arg(hostName_)
             .arg(socket_->SilentMs(host_))
             .arg(NetSocket::LinkOf(host_)));
  EndWith(tr("Spojení s hostitelem se přerušilo."), Farewell::None);
}

void GuestSession::StopLookup() {
  lookUp_.stop();
  // Not at once: this may run inside its own signal.
  if (lookup_) {
    lookup_->disconnect(this);
    lookup_.release()->deleteLater();
  }
}

void GuestSession::EndWith(const QString& why, Farewell farewell) {
  if (stage_ == Stage::Ended) return;
  if (socket_ && host_) socket_->DisconnectNow(host_, farewell);
  stage_ = Stage::Ended;
  match_.EndRound();
  giveUp_.stop();
  StopLookup();
  host_ = nullptr;
  NetLog(QStringLiteral("left %1: %2").arg(hostName_, why));
  emit Ended(why);
  // Not now: this may run inside the socket's own servicing.
  QMetaObject::invokeMethod(this, [this] { socket_.reset(); }, Qt::QueuedConnection);
}

}  // namespace vlnovec::net
