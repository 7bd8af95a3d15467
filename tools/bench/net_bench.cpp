// Figures of network play, headless, over this machine's loopback: a host
// running the real rules for six computer and person players, and five
// guests in the same process. Prints, over 20 s of play,
//   - the bytes a second each guest receives and sends (ENet's count, and
//     with the 28 bytes of UDP and IPv4 headers a datagram),
//   - the delay between a guest's key press and its worm's turn on the host,
//     in ticks (the turn comes with the k-th tick after the press) and ms,
// once with every guest on loopback and once with the pressing guest behind
// a relay that delays every datagram by 50 ms each way.
//   net_bench UDP_RELAY [SECONDS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <list>
#include <memory>
#include <vector>

#include "engine/ArenaMask.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "tools/sim/HeadlessSeams.h"

namespace {

using namespace vlnovec;

struct Machine {
  explicit Machine(IGameWindow& w) : game(w, clock, random, sound, mask) {
    game.Worms = BuildSlots(DefaultSlotSettings(), random);
    for (TWorm& worm : game.Worms) worm.Active = false;
  }
  SteadyClock clock;
  MtRandom random{1};
  sim::SilentCrashSound sound;
  CollisionBitmap mask = LoadArenaMask();
  TGame game;
};

void Pump(int ms) {
  QElapsedTimer t;
  t.start();
  while (!t.hasExpired(ms)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::usleep(200);
  }
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Run(const char* title, const char* relayProgram, int seconds) {
  sim::HeadlessWindow hostWindow;
  Machine host(hostWindow);
  host.game.Worm(1).Active = true;
  host.game.Worm(1).Human = false;
  host.game.RoundCount = 99;
  net::HostSession session(host.game, QStringLiteral("1.0"), QString());
  QString error;
  if (!session.Listen(0, &error)) {
    std::fprintf(stderr, "cannot host: %s\n", qPrintable(error));
    std::exit(1);
  }

  // The pressing guest's link: 50 ms each way, nothing lost.
  QProcess relay;
  std::uint16_t relayPort = 0;
  if (relayProgram) {
    relay.start(QString::fromLocal8Bit(relayProgram), {QString::number(session.Port()), QStringLiteral("50"), QStringLiteral("0")});
    if (!relay.waitForReadyRead(10000)) {
      std::fprintf(stderr, "the relay did not start\n");
      std::exit(1);
    }
    relayPort = std::uint16_t(relay.readLine().trimmed().mid(5).toUInt());
  }

  std::list<sim::HeadlessWindow> windows;
  std::vector<std::unique_ptr<net::GuestSession>> guests;
  for (int i = 0; i < net::kMaxGuests; ++i) {
    windows.emplace_back();
    const bool presser = i == 0;
    guests.push_back(std::make_unique<net::GuestSession>(
        QStringLiteral("1.0"), std::vector<net::JoinPlayer>{{presser ? "Presser" : "Robot", presser}},
        QString(), windows.back(), nullptr));
    const std::uint16_t port = presser && relayPort ? relayPort : session.Port();
    guests.back()->Start({QStringLiteral("127.0.0.1"), port});
  }
  QElapsedTimer waiting;
  waiting.start();
  const auto allJoined = [&] {
    return std::all_of(guests.begin(), guests.end(), [](const auto& g) {
      return g->CurrentStage() == net::GuestSession::Stage::Joined;
    });
  };
  while (!allJoined() && !waiting.hasExpired(20000)) Pump(10);
  if (!allJoined()) {
    std::fprintf(stderr, "the guests did not all join\n");
    std::exit(1);
  }
  net::GuestSession& presser = *guests.front();
  const int presserSlot = presser.Slots().front();

  TGame& game = host.game;
  game.RoundNo = 1;
  game.NewRound();
  session.MatchStarted();
  for (auto& g : guests) g->TakeTotals();

  QElapsedTimer clock;
  clock.start();
  qint64 lastPress = 0;
  bool pressed = false;
  std::uint32_t pressTick = 0;
  qint64 pressMs = 0;
  std::int32_t pressRound = 0;
  bool awaiting = false;
  std::vector<double> delayTicks, delayMs;
  long ticks = 0;
  while (!clock.hasExpired(qint64(seconds) * 1000)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A press (or a release) every 300 ms, once the last has arrived.
    if (!awaiting && clock.elapsed() - lastPress > 300) {
      pressed = !pressed;
      presser.SendTurns(0, pressed, false);
      pressTick = session.TickNumber();
      pressRound = game.RoundNo;
      pressMs = clock.elapsed();
      lastPress = pressMs;
      awaiting = true;
    }
    if (!game.TickDue()) {
      // As the game does: both ticks of a pair go out in one datagram.
      session.Flush();
      QThread::usleep(200);
      continue;
    }
    session.ReadBeforeTick();
    if (awaiting && game.Worm(presserSlot).TurnLeft == pressed) {
      if (game.RoundNo == pressRound) {
        delayTicks.push_back(double(session.TickNumber() + 1 - pressTick));
        delayMs.push_back(double(clock.elapsed() - pressMs));
      }
      awaiting = false;
    }
    const TTickEvents events = game.RunTick();
    ++ticks;
    session.TickDone(events);
    if (events.RoundEnded) {
      // Straight on: the results dialog's pause would only thin the figures.
      game.NextRound();
      session.RoundStarted();
      if (awaiting && game.Worm(presserSlot).TurnLeft != pressed) awaiting = false;
    }
  }
  const double secs = double(clock.elapsed()) / 1000.0;
  std::printf("%s\n", title);
  double bytes = 0, withHeaders = 0;
  for (auto& g : guests) {
    const net::NetSocket::Totals t = g->TakeTotals();
    bytes += double(t.SentBytes + t.ReceivedBytes);
    withHeaders += double(t.SentBytes + t.ReceivedBytes) + 28.0 * double(t.SentDatagrams + t.ReceivedDatagrams);
  }
  std::printf("  per guest: %.0f bytes/s (%.0f with UDP/IP headers); %.0f ticks/s, %d rounds\n",
              bytes / secs / net::kMaxGuests, withHeaders / secs / net::kMaxGuests, double(ticks) / secs,
              game.RoundNo);
  std::printf("  key press to turn on the host: median %.0f ticks (%.0f ms), worst %.0f ticks (%.0f ms), %zu presses\n",
              Median(delayTicks), Median(delayMs),
              delayTicks.empty() ? 0.0 : *std::max_element(delayTicks.begin(), delayTicks.end()),
              delayMs.empty() ? 0.0 : *std::max_element(delayMs.begin(), delayMs.end()), delayTicks.size());
  for (auto& g : guests) g->Leave();
  session.Close();
  relay.kill();
  relay.waitForFinished();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s UDP_RELAY [SECONDS]\n", argv[0]);
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
  Run("all five guests on loopback:", nullptr, seconds);
  Run("the pressing guest through a relay, 50 ms each way:", argv[1], seconds);
  return 0;
}
