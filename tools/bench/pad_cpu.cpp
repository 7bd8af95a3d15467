// What the game costs the processor with and without pads: the whole game in
// this process, with as many of SDL's virtual pads as asked for, measured
// while the setup dialog waits and then while six computer players play a
// match, apart for the rounds and for the results dialogs between them.
//   pad_cpu [pads] [seconds] [music]    (defaults: 0 pads, 20 s each, no music)
// Prints one line: the share of one core in each phase (process CPU time
// over wall time, every thread included).
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/window/TfrmMain.h"
#include "engine/TGame.h"
#include "input/GamePads.h"
#include "support/VirtualPad.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int padCount = argc > 1 ? std::atoi(argv[1]) : 0;
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
  const bool music = argc > 3 && std::atoi(argv[3]) != 0;
  // The game saves its players at the end: never over the user's own.
  const QTemporaryDir config;
  setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  vlnovec::TfrmMain window;
  vlnovec::TGame& game = window.Game();
  for (int slot = 1; slot <= vlnovec::kSlotCount; ++slot) {
    game.SetActive(slot, true);
    game.SetHuman(slot, false);
  }
  game.SetRoundCount(vlnovec::kMaxRoundCount);
  game.SetSoundOn(music);
  vlnovec::TfrmMenu menu(game, [&window](bool restart) { window.SetMusic(restart); }, &window);
  vlnovec::TfrmInfo info(&window);
  menu.SetInfoBox(&info);
  window.SetMenu(&menu);

  std::vector<std::unique_ptr<vlnovec::testing::VirtualPad>> pads;
  for (int i = 0; i < padCount; ++i) pads.push_back(std::make_unique<vlnovec::testing::VirtualPad>());

  const int ms = seconds * 1000;
  double mark = 0;
  double dialogShare = 0;
  // Goes on from every results dialog, twice a second.
  QTimer goOn;
  goOn.setInterval(500);
  QObject::connect(&goOn, &QTimer::timeout, [] {
    auto* stats = qobject_cast<vlnovec::TfrmStats*>(QApplication::activeModalWidget());
    if (!stats) return;
    auto* next = stats->findChild<QPushButton*>(QStringLiteral("bOK"));
    if (next && next->isVisible()) next->click();
  });
  // Every 100 ms: the time and the CPU since the last look go to the rounds
  // or to the results, when both looks saw the same.
  struct Share {
    double cpu = 0;
    double wall = 0;
    double Percent() const { return wall > 0 ? 100 * cpu / wall : 0; }
  };
  Share rounds;
  Share results;
  QElapsedTimer clock;
  double lastCpu = 0;
  double lastWall = 0;
  bool lastInResults = false;
  QTimer sampler;
  sampler.setInterval(100);
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    const bool inResults = QApplication::activeModalWidget() != nullptr;
    const double cpu = CpuSeconds();
    const double wall = double(clock.nsecsElapsed()) / 1e9;
    if (inResults == lastInResults) {
      Share& share = inResults ? results : rounds;
      share.cpu += cpu - lastCpu;
      share.wall += wall - lastWall;
    }
    lastCpu = cpu;
    lastWall = wall;
    lastInResults = inResults;
  });
  QTimer::singleShot(1000, [&] { mark = CpuSeconds(); });
  QTimer::singleShot(1000 + ms, [&] {
    dialogShare = 100 * (CpuSeconds() - mark) / seconds;
    menu.findChild<QPushButton*>(QStringLiteral("bOK"))->click();
    goOn.start();
    QTimer::singleShot(1000, [&] {
      clock.start();
      lastCpu = CpuSeconds();
      sampler.start();
    });
    QTimer::singleShot(1000 + ms, [&] { window.close(); });
  });
  window.show();
  const int status = QApplication::exec();
  // What the loop spends on the pads before each tick.
  constexpr int kReads = 10000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kReads; ++i) window.Pads().ReadBeforeTick();
  const double readMicroseconds =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kReads;
  std::printf("pads %d (connected %d): setup dialog %.2f%%, rounds %.2f%%, results %.2f%% of one core"
              " (%.0f s of rounds, %.0f s of results); a read before a tick %.2f us\n",
              padCount, window.Pads().Count(), dialogShare, rounds.Percent(), results.Percent(),
              rounds.wall, results.wall, readMicroseconds);
  return status;
}
