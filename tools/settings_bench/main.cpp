// Prints what one save and one load of the players cost: the median of many
// runs, in microseconds. The settings go to a scratch config folder (or the
// folder given as the only argument), never to the user's own.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/Random.h"
#include "engine/SlotDefaults.h"
#include "settings/PlayerSettings.h"

namespace {

constexpr int kRuns = 101;

double MedianMicroseconds(const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
  return times[kRuns / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTemporaryDir scratch(QDir::tempPath() + "/settings_bench-XXXXXX");
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
  // Before the first settings object: Qt settles on the folder once.
  ::setenv("XDG_CONFIG_HOME", QFile::encodeName(folder).constData(), 1);

  vlnovec::MtRandom random(1);
  const vlnovec::AllSlotSettings players = vlnovec::DefaultSlotSettings();
  if (const auto failure = vlnovec::SaveSettings(players)) {
    std::fprintf(stderr, "save failed: %s: %s\n", qPrintable(failure->File),
                 qPrintable(failure->Reason));
    return 1;
  }

  bool saved = true;
  const double save = MedianMicroseconds([&] { saved = saved && !vlnovec::SaveSettings(players); });
  const double load =
      MedianMicroseconds([&] { vlnovec::BuildSlots(vlnovec::ReadSlotSettings(), random); });
  std::printf("file: %s\n", qPrintable(vlnovec::SettingsFilePath()));
  std::printf("SaveSettings: %.0f us (median of %d)%s\n", save, kRuns, saved ? "" : " FAILED");
  std::printf("load (read and build the slots): %.0f us (median of %d)\n", load, kRuns);
  return saved ? 0 : 1;
}
