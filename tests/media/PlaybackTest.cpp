// What the game's sounds put out, caught with SDL's disk driver, which
// writes the mixed output (16-bit stereo) to a file in real time.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "media/AudioSystem.h"
#include "MessageLog.h"
#include "SoundTestSetup.h"
#include "media/TGameSounds.h"

namespace vlnovec {
namespace {

using Samples = std::vector<std::int16_t>;

// Output already mixed when a call returns may still reach the file after it.
constexpr std::uintmax_t kBufferBytes = kMixBufferFrames * 4;
constexpr std::uintmax_t kInFlightBytes = 3 * kBufferBytes;

class Playback : public ::testing::Test {
 protected:
  Playback() : setup_("disk") {
    ::setenv("SDL_DISKAUDIOFILE", Output().c_str(), 1);
    ::unsetenv("SDL_DISKAUDIODELAY");
  }

  std::string Output() const { return QFile::encodeName(out_.filePath("out.raw")).toStdString(); }
  std::uintmax_t Written() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(Output(), error);
    return error ? 0 : size & ~std::uintmax_t(3);
  }
  Samples Read(std::uintmax_t from, std::uintmax_t to) const {
    Samples samples(std::size_t(to > from ? (to - from) / 2 : 0));
    std::ifstream in(Output(), std::ios::binary);
    in.seekg(std::streamoff(from));
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    return samples;
  }
  static void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  QTemporaryDir out_;
  testing::SoundTestSetup setup_;
  testing::MessageLog boxes_;
};

int Peak(const Samples& s) {
  int peak = 0;
  for (const std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

// Loudness in 50 ms steps from the first sound on, for comparing two starts.
std::vector<double> Envelope(const Samples& s, int steps) {
  const auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
  const std::size_t window = 2 * kMixFrequency / 20;
  std::vector<double> envelope;
  for (auto at = first; int(envelope.size()) < steps && s.end() - at >= std::ptrdiff_t(window);
       at += std::ptrdiff_t(window)) {
    double sum = 0;
    for (auto v = at; v != at + std::ptrdiff_t(window); ++v) sum += double(*v) * *v;
    envelope.push_back(std::sqrt(sum / double(window)));
  }
  return envelope;
}

TEST_F(Playback, MusicAndCrashSoundAreHeardAndStoppingTheMusicSilencesIt) {
  TGameSounds sounds(nullptr);
  sounds.Prepare();
  ASSERT_TRUE(boxes_.Shown().empty()) << boxes_.Shown()[0].Text.toStdString();
  const QString music = QFileInfo(QString::fromStdString(sounds.MusicFile())).fileName();
  const QString crash = QFileInfo(QString::fromStdString(sounds.SoundFile())).fileName();
  EXPECT_TRUE(music.startsWith("Tav") && music.endsWith(".mid")) << music.toStdString();
  EXPECT_TRUE(crash.startsWith("Tav") && crash.endsWith(".wav")) << crash.toStdString();
  QStringList both{music, crash};
  both.sort();
  EXPECT_EQ(setup_.TempFiles(), both);

  // A match starts: the music plays.
  const std::uintmax_t matchStart = Written();
  sounds.SetMusic(true);
  Wait(400);
  const Samples opening = Read(matchStart, Written());
  EXPECT_GT(Peak(opening), 1000);

  // The music switch goes off: silence at once.
  Wait(400);
  sounds.SetMusic(false);
  const std::uintmax_t stopped = Written() + kInFlightBytes;
  Wait(400);
  const std::uintmax_t silentEnd = Written();
  ASSERT_GT(silentEnd, stopped + 2 * kBufferBytes) << "the disk driver fell behind";
  EXPECT_EQ(Peak(Read(stopped, silentEnd)), 0);

  // The next match starts the music again from its very beginning.
  sounds.SetMusic(true);
  Wait(400);
  const Samples reopening = Read(silentEnd, Written());
  const std::vector<double> first = Envelope(opening, 5);
  const std::vector<double> again = Envelope(reopening, 5);
  ASSERT_EQ(first.size(), 5u);
  ASSERT_EQ(again.size(), 5u);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_NEAR(again[i], first[i], 0.05 * first[i] + 50) << "50 ms step " << i;

  // A worm crashes while the music is off: the crash sound is heard.
  sounds.SetMusic(false);
  const std::uintmax_t quiet = Written() + kInFlightBytes;
  Wait(200);
  const std::uintmax_t crashStart = Written();
  EXPECT_EQ(Peak(Read(quiet, crashStart)), 0);
  sounds.Stop();
  sounds.Rewind();
  sounds.Play();
  Wait(300);
  EXPECT_GT(Peak(Read(crashStart, Written())), 1000);

  sounds.Shutdown();
  EXPECT_TRUE(setup_.TempFiles().empty());
}

}  // namespace
}  // namespace vlnovec
