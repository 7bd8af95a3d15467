// Figures of network play, headless, over this machine's loopback: a host
// and five guests in one process, each running the shared match as the
// game does, six computer players (one on the host, one on
// each guest but the first) and one person on the first guest who
// turns every 300 ms. Prints, for the first guest's link at 0, 50 and 100
// ms each way (through a relay):
//   - the bytes a second each guest receives and sends (ENet's count, and
//     with the 28 bytes of UDP and IPv4 headers a datagram),
//   - how many ticks a correction ran again, on the host, on that guest and
//     on another guest (median, worst, and corrections a second),
// then once more at 50 ms with 15 % of the datagrams lost each way, with how
// many guests were dropped; and once what keeping and restoring the shared
// game's state costs.
//   net_bench UDP_RELAY [SECONDS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <list>
#include <memory>
#include <vector>

#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/SharedMatch.h"
#include "tools/bench/BenchHost.h"

namespace {

using namespace vlnovec;

using bench::HostMachine;

double Median(std::vector<std::uint32_t> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Run(const char* relayProgram, int delayMs, int lossPercent, int seconds) {
  HostMachine host;
  net::SharedMatch hostMatch(host.mask);
  net::HostSession session(host.game, hostMatch, QStringLiteral("1.0"), QString());
  bench::Listen(session);
  QProcess relay;
  std::uint16_t relayPort = 0;
  if (delayMs > 0 || lossPercent > 0)
    relayPort = bench::StartRelay(relay, relayProgram, session.Port(),
                                  {QString::number(delayMs), QString::number(lossPercent)});

  std::list<net::SharedMatch> matches;
  std::vector<std::unique_ptr<net::GuestSession>> guests;
  for (int i = 0; i < net::kMaxGuests; ++i) {
    const bool presser = i == 0;
    const std::vector<net::JoinPlayer> players = {{presser ? "Person" : "Robot", presser}};
    guests.push_back(std::make_unique<net::GuestSession>(QStringLiteral("1.0"), players, QString(),
                                                         matches.emplace_back(host.mask)));
    guests.back()->Start({QStringLiteral("127.0.0.1"), presser && relayPort ? relayPort : session.Port()});
  }
  QElapsedTimer waiting;
  waiting.start();
  const auto allJoined = [&] {
    return std::all_of(guests.begin(), guests.end(),
                       [](const auto& g) { return g->CurrentStage() == net::GuestSession::Stage::Joined; });
  };
  while (!allJoined() && !waiting.hasExpired(20000)) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (!allJoined()) {
    std::fprintf(stderr, "the guests did not all join\n");
    std::exit(1);
  }
  const int personSlot = guests.front()->Slots().front();

  host.game.StartMatch();
  session.MatchStarted(host.clock.TickCount());
  for (auto& g : guests) g->TakeTotals();
  hostMatch.TakeReplays();

  QElapsedTimer clock;
  clock.start();
  int rounds = 1;
  const auto none = [] { return net::SharedMatch::OwnTurns{}; };
  const auto person = [&] {
    net::SharedMatch::OwnTurns turns{};
    turns[std::size_t(personSlot - 1)] = (clock.elapsed() / 300) % 2 ? net::kTurnLeft : 0;
    return turns;
  };
  net::SharedMatch::Replays guestReplays, otherReplays;
  while (!clock.hasExpired(qint64(seconds) * 1000)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (session.RunPass(host.clock, none)) {
      // Straight on: the results dialog's pause would only thin the figures.
      host.game.NextRound();
      ++rounds;
      session.RoundStarted(host.clock.TickCount());
    }
    auto match = matches.begin();
    for (std::size_t i = 0; i < guests.size(); ++i, ++match) {
      guests[i]->RunPass(host.clock, i == 0 ? std::function<net::SharedMatch::OwnTurns()>(person) : none);
      if (i <= 1) {
        const auto taken = match->TakeReplays().Ticks;
        auto& into = i == 0 ? guestReplays.Ticks : otherReplays.Ticks;
        into.insert(into.end(), taken.begin(), taken.end());
      }
    }
    QThread::usleep(200);
  }
  const double secs = double(clock.elapsed()) / 1000.0;
  double bytes = 0, withHeaders = 0;
  for (auto& g : guests) {
    const net::NetSocket::Totals t = g->TakeTotals();
    bytes += double(t.SentBytes + t.ReceivedBytes);
    withHeaders += double(t.SentBytes + t.ReceivedBytes) + 28.0 * double(t.SentDatagrams + t.ReceivedDatagrams);
  }
  const std::vector<std::uint32_t> hostReplays = hostMatch.TakeReplays().Ticks;
  const auto dropped = std::count_if(guests.begin(), guests.end(), [](const auto& g) {
    return g->CurrentStage() != net::GuestSession::Stage::Playing;
  });
  std::printf("the person's guest %d ms each way from the host, %d %% lost, %d rounds, %d guests dropped:\n",
              delayMs, lossPercent, rounds, int(dropped));
  std::printf("  per guest: %.0f bytes/s (%.0f with UDP/IP headers)\n", bytes / secs / net::kMaxGuests,
              withHeaders / secs / net::kMaxGuests);
  const auto print = [secs](const char* who, const std::vector<std::uint32_t>& ticks) {
    std::printf("  ticks a correction ran again on %s: median %.0f, worst %u (%.1f corrections/s)\n", who,
                Median(ticks), ticks.empty() ? 0u : *std::max_element(ticks.begin(), ticks.end()),
                double(ticks.size()) / secs);
  };
  print("the host", hostReplays);
  print("that guest", guestReplays.Ticks);
  print("another guest (on loopback)", otherReplays.Ticks);
  for (auto& g : guests) g->Leave();
  session.Close();
  relay.kill();
  relay.waitForFinished();
}

void StateCost() {
  const CollisionBitmap mask = LoadArenaMask();
  net::SharedGame game(mask);
  net::SharedSetup setup;
  for (int i = 0; i < kSlotCount; ++i) {
    setup.Slots[std::size_t(i)] = {true, false, false, "Robot"};
    setup.ProbeLength[std::size_t(i)] = 40;
  }
  game.StartMatch(setup);
  game.StartRound(1, 7, 0b111111);
  for (std::uint32_t t = 1; t <= 200; ++t) game.Step(t, 0);
  constexpr int kTimes = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimes; ++i) game.Save(std::size_t(i) % net::Rollback::kStatePlaces, 200);
  const auto saved = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimes; ++i) game.Restore(std::size_t(i) % net::Rollback::kStatePlaces);
  const auto restored = std::chrono::steady_clock::now();
  const auto us = [](auto d) { return std::chrono::duration<double, std::micro>(d).count() / kTimes; };
  std::printf("the shared game's state, six worms: %.1f us to keep, %.1f us to restore\n", us(saved - start),
              us(restored - saved));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s UDP_RELAY [SECONDS]\n", argv[0]);
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
  StateCost();
  for (const int delay : {0, 50, 100}) Run(argv[1], delay, 0, seconds);
  Run(argv[1], 50, 15, seconds);
  return 0;
}
