// How long the music takes to open at start-up (checking the files), to
// rewind after it has played, and to render ahead (reading the soundfont and
// synthesising the whole piece). Prints
// medians of five, in milliseconds: the first opening in a fresh process
// (what a player waits for at start-up; each run is a child process of this
// one), a repeated opening, and a rewind; then the whole piece's rendering
// (wall-clock and CPU time) and the memory it takes. Nothing is heard: SDL's dummy audio driver is used
// unless SDL_AUDIODRIVER says otherwise.
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <ctime>
#include <thread>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "media/AudioSystem.h"
#include "media/MidiRenderer.h"
#include "media/MusicPlayer.h"
#include "resources/Resources.h"

namespace {

constexpr int kRuns = 5;

double Median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

double Ms(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Opens the music kRuns times (once with firstOnly) and rewinds it as often
// after playing; prints the times, one a line, opening times first.
int Measure(bool firstOnly) {
  const auto song = vlnovec::FindResource("RCDATA_MID1", vlnovec::kRawDataResource);
  if (!song) return 1;
  int result = 0;
  {
    vlnovec::AudioSystem audio;
    vlnovec::MusicPlayer music;
    if (!audio.IsOpen()) {
      std::fprintf(stderr, "no audio: %s\n", audio.ErrorText().c_str());
      result = 1;
    }
    for (int i = 0; result == 0 && i < (firstOnly ? 1 : kRuns); ++i) {
      bool ok = false;
      std::printf("%f\n", Ms([&] { ok = music.Open(*song); }));
      if (!ok) {
        std::fprintf(stderr, "the music did not open: %s\n", music.ErrorText().c_str());
        result = 1;
      }
    }
    for (int i = 0; result == 0 && !firstOnly && i < kRuns; ++i) {
      music.Play();
      music.Stop();
      std::printf("%f\n", Ms([&] { music.Rewind(); }));
    }
  }
  return result;
}

double CpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Renders the whole piece once, as the game does after its window shows.
int MeasureRendering() {
  const auto data = vlnovec::FindResource("RCDATA_MID1", vlnovec::kRawDataResource);
  if (!data) return 1;
  const std::vector<char> song(data->begin(), data->end());
  vlnovec::MidiRenderer renderer(vlnovec::kSoundFontPath, song, vlnovec::kMixFrequency);
  const double cpu = CpuMs();
  double wall = Ms([&] {
    renderer.Start();
    while (!renderer.Music().Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  if (!renderer.ErrorText().empty()) return 1;
  const std::size_t frames = renderer.Music().Frames();
  std::printf("music rendered ahead: %.1f s of music in %.0f ms (%.0f ms of CPU), %.1f MiB\n",
              double(frames) / vlnovec::kMixFrequency, wall, CpuMs() - cpu,
              double(frames) * 4 / (1024 * 1024));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const QStringList args = QCoreApplication::arguments();
  if (args.contains(QStringLiteral("--first"))) return Measure(true);
  if (args.contains(QStringLiteral("--repeated"))) return Measure(false);

  std::vector<double> first;
  for (int i = 0; i < kRuns; ++i) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first")});
    if (!child.waitForFinished() || child.exitCode() != 0) return 1;
    first.push_back(child.readAllStandardOutput().trimmed().toDouble());
  }
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--repeated")});
  if (!child.waitForFinished() || child.exitCode() != 0) return 1;
  std::vector<double> repeated;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
    if (!line.trimmed().isEmpty()) repeated.push_back(line.toDouble());
  if (repeated.size() != 2 * kRuns) return 1;

  std::printf("music open at start-up, first in a fresh process (median of %d): %.1f ms\n", kRuns,
              Median(first));
  std::printf("music open again in the same process (median of %d): %.1f ms\n", kRuns,
              Median({repeated.begin(), repeated.begin() + kRuns}));
  std::printf("music rewind after playing (median of %d): %.1f ms\n", kRuns,
              Median({repeated.begin() + kRuns, repeated.end()}));
  return MeasureRendering();
}
