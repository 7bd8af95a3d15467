#include "net/GuestSession.h"

#include <QHostAddress>
#include <QHostInfo>

#include "engine/DrawWorm.h"
#include "engine/GameSeams.h"
#include "engine/TGame.h"
#include "net/JoinProof.h"
#include "net/MessageCodec.h"
#include "net/NetLog.h"
#include "net/PeerName.h"

namespace vlnovec::net {

GuestSession::GuestSession(QString version, std::vector<JoinPlayer> players, QString password,
                           IGameWindow& window, TGame& mirror, std::function<void()> crash)
    : version_(std::move(version)),
      players_(std::move(players)),
      password_(std::move(password)),
      window_(window),
      mirror_(mirror),
      crash_(std::move(crash)),
      sentTurns_(players_.size()) {
  giveUp_.setSingleShot(true);
  connect(&giveUp_, &QTimer::timeout, this, [this] {
    if (stage_ == Stage::Connecting) EndWith(NoAnswer());
  });
}

GuestSession::~GuestSession() { Leave(); }

void GuestSession::Start(const Endpoint& host) {
  endpoint_ = host;
  hostName_ = host.Port == kDefaultPort ? host.Host : QStringLiteral("%1:%2").arg(host.Host).arg(host.Port);
  // Handshake included; ENet's own connect gives up a little sooner.
  giveUp_.start(kConnectTimeoutMs + 1000);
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
  // Looked up aside, so a slow name server does not freeze the window.
  QHostInfo::lookupHost(host.Host, this, [this](const QHostInfo& info) {
    for (const QHostAddress& address : info.addresses()) {
      if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
      ConnectTo(address.toIPv4Address());
      return;
    }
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
}

void GuestSession::Leave() {
  if (socket_ && host_ && stage_ != Stage::Ended) socket_->DisconnectNow(host_, Farewell::GuestLeaves);
  stage_ = Stage::Ended;
  giveUp_.stop();
  host_ = nullptr;
  socket_.reset();
}

void GuestSession::SendTurns(std::size_t player, bool left, bool right) {
  if (stage_ != Stage::Playing || player >= sentTurns_.size()) return;
  if (sentTurns_[player] == std::pair{left, right}) return;
  sentTurns_[player] = {left, right};
  socket_->Send(host_, kInputChannel, Input{std::uint8_t(player), left, right});
  socket_->Flush();
}

void GuestSession::OnConnect(Peer*, std::uint32_t) {}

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
  if (channel == kGameChannel && message && Take(*message)) return;
  NetLog(QStringLiteral("the host %1 sent a malformed or unexpected message").arg(hostName_));
  EndWith(tr("Od hostitele přišla poškozená zpráva, spojení je ukončeno."), Farewell::Malformed);
}

bool GuestSession::Take(const Message& message) {
  if (!helloSeen_) return std::holds_alternative<Hello>(message) && TakeHello(std::get<Hello>(message));
  if (stage_ == Stage::Connecting) {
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
    stage_ = Stage::Playing;
    emit MatchStarted();
  } else if (const auto* round = std::get_if<RoundStart>(&message)) {
    if (!playing) return false;
    mirror_.RoundNo = round->RoundNo;
    mirror_.RoundCount = round->RoundCount;
    inRound_ = true;
    lastTick_ = 0;
    // The host clears every turn at a round's start.
    std::fill(sentTurns_.begin(), sentTurns_.end(), std::pair{false, false});
    window_.LoadBackBuffer();
    window_.InvalidateAll();
    emit RoundStarted();
  } else if (const auto* tick = std::get_if<Tick>(&message)) {
    if (!inRound_) return false;
    Draw(*tick);
  } else if (const auto* end = std::get_if<RoundEnd>(&message)) {
    if (!inRound_) return false;
    TakeRoundEnd(*end);
  } else if (std::holds_alternative<net::BackToMenu>(message)) {
    if (!playing) return false;
    stage_ = Stage::Joined;
    inRound_ = false;
    emit BackToMenu();
  } else {
    return false;
  }
  return true;
}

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

void GuestSession::TakeTable(const Table& table) {
  table_ = table;
  // The results dialog shows the host's slots with the host's names.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const RosterSlot& shown = table.Slots[std::size_t(slot - 1)];
    TWorm& worm = mirror_.Worm(slot);
    worm.Active = shown.Active;
    worm.Human = shown.Human;
    worm.Name = shown.Name;
  }
  mirror_.RoundCount = table.RoundCount;
}

void GuestSession::Draw(const Tick& tick) {
  ISurface& window = window_.WindowCanvas();
  ISurface& back = window_.BackBufferCanvas();
  for (const Stamp& stamp : tick.Stamps) {
    const TColor color = SlotColor(stamp.Slot);
    for (ISurface* surface : {&window, &back}) {
      surface->SetBrushColor(color / 2);
      surface->SetPenColor(color);
      const int half = stamp.Crash ? kCrashMarkHalf : kHeadStampHalf;
      surface->Ellipse(stamp.X - half, stamp.Y - half, stamp.X + half, stamp.Y + half);
    }
    if (stamp.Crash && crash_) crash_();
  }
  lastTick_ = tick.Number;
  emit TickDrawn(tick.Number);
}

void GuestSession::TakeRoundEnd(const RoundEnd& end) {
  inRound_ = false;
  mirror_.RoundNo = end.RoundNo;
  mirror_.RoundCount = end.RoundCount;
  mirror_.WormCount = end.WormCount;
  mirror_.DeadCount = end.WormCount;
  mirror_.RoundRunning = false;
  for (int i = 0; i < kSlotCount; ++i) {
    const auto index = std::size_t(i);
    const SlotScore& score = end.Scores[index];
    TWorm& worm = mirror_.Worms[index];
    worm.Active = score.Active;
    worm.Total = score.Total;
    worm.RoundScore = score.RoundScore;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    const int slot = end.Ranking[std::size_t(i)];
    mirror_.Ranking[std::size_t(i)] = {slot, mirror_.Worm(slot).Total};
  }
  emit RoundEnded();
}

void GuestSession::OnDisconnect(Peer*, std::uint32_t data) {
  if (stage_ == Stage::Ended) return;
  host_ = nullptr;
  if (data == std::uint32_t(Farewell::HostQuits))
    EndWith(tr("Hostitel ukončil síťovou hru."));
  else if (data == std::uint32_t(Farewell::Malformed))
    EndWith(tr("Hostitel ukončil spojení: nerozuměl zprávě z tohoto počítače."));
  else if (stage_ == Stage::Connecting)
    EndWith(NoAnswer());
  else
    EndWith(tr("Spojení s hostitelem se přerušilo."));
}

QString GuestSession::NoAnswer() const {
  // Silence is what a host behind a router that did not open its port gives.
  return tr("Hostitel %1 neodpověděl: nejspíš nemá otevřený port (router nebo firewall).").arg(hostName_);
}

void GuestSession::EndWith(const QString& why, Farewell farewell) {
  if (stage_ == Stage::Ended) return;
  if (socket_ && host_) socket_->DisconnectNow(host_, farewell);
  stage_ = Stage::Ended;
  inRound_ = false;
  giveUp_.stop();
  host_ = nullptr;
  NetLog(QStringLiteral("left %1: %2").arg(hostName_, why));
  emit Ended(why);
  // Not now: this may run inside the socket's own servicing.
  QMetaObject::invokeMethod(this, [this] { socket_.reset(); }, Qt::QueuedConnection);
}

}  // namespace vlnovec::net
