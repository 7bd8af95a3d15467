// How long joining a game takes over a slow, lossy link, headless, on this
// machine's loopback: one host, and one guest after another joining it
// through a relay that delays and loses datagrams (udp_relay), each leaving
// once it joined. Prints per link how many joins failed, with what the
// player was told, and how long the others took (median, 90th and 99th
// percentile, worst).
//   join_times UDP_RELAY [JOINS] [DELAY/LOSS ...]
// DELAY in ms each way, LOSS in per cent each way; without them 50/15 and
// 100/15, 100 joins each.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/SharedMatch.h"
#include "tools/bench/BenchHost.h"

namespace {

using namespace vlnovec;

// Longer than any limit of the join's own.
constexpr int kJoinWaitMs = 60000;

void WaitUntil(const std::function<bool()>& done, int limitMs) {
  QElapsedTimer waiting;
  waiting.start();
  while (!done() && !waiting.hasExpired(limitMs)) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void Run(const char* relayProgram, int delayMs, int lossPercent, int joins) {
  bench::HostMachine host;
  net::SharedMatch hostMatch(host.mask);
  net::HostSession session(host.game, hostMatch, QStringLiteral("1.0"), QString());
  bench::Listen(session);
  QProcess relay;
  // The same losses every run.
  const std::uint16_t relayPort = bench::StartRelay(
      relay, relayProgram, session.Port(), {QString::number(delayMs), QString::number(lossPercent), QStringLiteral("7")});

  std::vector<qint64> took;
  std::map<QString, int> failures;
  for (int i = 0; i < joins; ++i) {
    net::SharedMatch match(host.mask);
    net::GuestSession guest(QStringLiteral("1.0"), {{"Person", true}}, QString(), match);
    QString why;
    QObject::connect(&guest, &net::GuestSession::Ended, [&why](const QString& text) { why = text; });
    QElapsedTimer clock;
    clock.start();
    guest.Start({QStringLiteral("127.0.0.1"), relayPort});
    WaitUntil([&] { return guest.CurrentStage() != net::GuestSession::Stage::Connecting; }, kJoinWaitMs);
    if (guest.CurrentStage() == net::GuestSession::Stage::Joined)
      took.push_back(clock.elapsed());
    else
      ++failures[why.isEmpty() ? QStringLiteral("(still joining after %1 s)").arg(kJoinWaitMs / 1000) : why];
    guest.Leave();
    // Its slot free again before the next one comes: its farewell may be
    // lost too, and then the host gives it up on its own.
    WaitUntil([&] { return session.GuestCount() == 0; }, kJoinWaitMs);
  }
  std::sort(took.begin(), took.end());
  const auto at = [&took](double share) {
    return took.empty() ? 0 : took[std::min(took.size() - 1, std::size_t(share * double(took.size())))];
  };
  std::printf("%d ms each way, %d %% lost: %d joins, %d failed; joined in ms: median %lld, 90 %% %lld, "
              "99 %% %lld, worst %lld\n",
              delayMs, lossPercent, joins, joins - int(took.size()), at(0.5), at(0.9), at(0.99),
              took.empty() ? 0 : took.back());
  for (const auto& [text, count] : failures) std::printf("  %d x %s\n", count, qPrintable(text));
  std::fflush(stdout);
  session.Close();
  relay.kill();
  relay.waitForFinished();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s UDP_RELAY [JOINS] [DELAY/LOSS ...]\n", argv[0]);
    return 2;
  }
  // Nothing of this leaves the machine.
  qputenv("VLNOVEC_NET_BIND", "127.0.0.1");
  const int joins = argc > 2 ? std::atoi(argv[2]) : 100;
  std::vector<std::pair<int, int>> links;
  for (int i = 3; i < argc; ++i) {
    int delay = 0, loss = 0;
    if (std::sscanf(argv[i], "%d/%d", &delay, &loss) == 2) links.emplace_back(delay, loss);
  }
  if (links.empty()) links = {{50, 15}, {100, 15}};
  for (const auto& [delay, loss] : links) Run(argv[1], delay, loss, joins);
  return 0;
}
