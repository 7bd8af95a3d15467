// What the game's sounds put out, caught with SDL's disk driver, which
// writes the mixed output (16-bit stereo) to a file in real time.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
  // Waits until the output holds this many bytes; false after 30 s. The
  // driver writes in real time, but a busy machine may hold its thread back.
  bool WaitUntilWritten(std::uintmax_t bytes) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Written() < bytes) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // The output from `from` on, once a sound has begun there and `length`
  // bytes from its first sample are written; empty when no sound came in
  // 30 s (the music is rendered ahead, which takes longer on a busy machine).
  Samples WaitForSound(std::uintmax_t from, std::uintmax_t length) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      const Samples s = Read(from, Written());
      const auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
      if (first != s.end()) {
        const std::uintmax_t begins = from + std::uintmax_t(first - s.begin()) * 2;
        if (!WaitUntilWritten(begins + length)) return {};
        return Read(from, Written());
      }
      if (std::chrono::steady_clock::now() > end) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  QTemporaryDir out_;
  testing::SoundTestSetup setup_;
  testing::MessageLog boxes_;
};

int Peak(const Samples& s) {
  int peak = 0;
  for (const std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

constexpr std::size_t kStepSamples = 2 * kMixFrequency / 20;  // 50 ms of both channels
constexpr std::uintmax_t kFiveSteps = 5 * kStepSamples * 2;

// Loudness in 50 ms steps from the first sound on, for comparing two starts.
std::vector<double> Envelope(const Samples& s, int steps) {
  const auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
  const std::size_t window = kStepSamples;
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
  ASSERT_TRUE(sounds.MusicPresent() && sounds.SoundPresent());

  // Rendered ahead, as the game has it once its window is up: a busy machine
  // may starve the rendering thread, and the two starts compared below must
  // both be whole.
  sounds.RenderMusicAhead();
  const auto renderLimit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!sounds.MusicRendered() && std::chrono::steady_clock::now() < renderLimit)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(sounds.MusicRendered()) << "the music was not rendered in two minutes";

  // A match starts: the music plays.
  const std::uintmax_t matchStart = Written();
  sounds.SetMusic(true);
  const Samples opening = WaitForSound(matchStart, kFiveSteps);
  EXPECT_GT(Peak(opening), 1000);

  // The music switch goes off: silence at once.
  sounds.SetMusic(false);
  const std::uintmax_t stopped = Written() + kInFlightBytes;
  ASSERT_TRUE(WaitUntilWritten(stopped + 4 * kBufferBytes)) << "the disk driver stopped";
  const std::uintmax_t silentEnd = Written();
  EXPECT_EQ(Peak(Read(stopped, silentEnd)), 0);

  // The next match starts the music again from its very beginning.
  sounds.SetMusic(true);
  const Samples reopening = WaitForSound(silentEnd, kFiveSteps);
  const std::vector<double> first = Envelope(opening, 5);
  const std::vector<double> again = Envelope(reopening, 5);
  ASSERT_EQ(first.size(), 5u);
  ASSERT_EQ(again.size(), 5u);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_NEAR(again[i], first[i], 0.05 * first[i] + 50) << "50 ms step " << i;

  // A worm crashes while the music is off: the crash sound is heard.
  sounds.SetMusic(false);
  const std::uintmax_t quiet = Written() + kInFlightBytes;
  ASSERT_TRUE(WaitUntilWritten(quiet + 4 * kBufferBytes)) << "the disk driver stopped";
  const std::uintmax_t crashStart = Written();
  EXPECT_EQ(Peak(Read(quiet, crashStart)), 0);
  sounds.Stop();
  sounds.Rewind();
  sounds.Play();
  EXPECT_GT(Peak(WaitForSound(crashStart, kBufferBytes)), 1000);

  sounds.Shutdown();
  EXPECT_TRUE(setup_.TempFiles().empty()) << "both sounds play from memory";
}

// The music at its loudest with crash after crash over it, through the real
// mixer: no sample may reach full scale. The disk driver runs a dozen times
// as fast as real time here, and the crash starts again as soon as it ends.
TEST_F(Playback, CrashesOverTheMusicNeverClip) {
  ::setenv("SDL_DISKAUDIODELAY", "4", 1);  // ms for each 46 ms buffer
  TGameSounds sounds(nullptr);
  sounds.Prepare();
  ASSERT_TRUE(sounds.MusicPresent() && sounds.SoundPresent());
  sounds.RenderMusicAhead();
  const auto renderLimit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!sounds.MusicRendered() && std::chrono::steady_clock::now() < renderLimit)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(sounds.MusicRendered()) << "the music was not rendered in two minutes";

  sounds.SetMusic(true);
  const std::uintmax_t start = Written();
  const std::uintmax_t length = std::uintmax_t(60) * kMixFrequency * 4;  // a minute of the piece
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int crashes = 0;
  while (Written() < start + length && std::chrono::steady_clock::now() < limit) {
    if (!Mix_Playing(kCrashChannel)) {
      // As a worm's crash restarts it.
      sounds.Stop();
      sounds.Rewind();
      sounds.Play();
      ++crashes;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  sounds.Shutdown();
  ASSERT_GE(Written(), start + length) << "the disk driver did not write a minute in two";

  const Samples mixed = Read(start, start + length);
  std::size_t clipped = 0;
  for (std::size_t i = 0; i + 1 < mixed.size(); i += 2)
    if (std::max(std::abs(int(mixed[i])), std::abs(int(mixed[i + 1]))) >= 32767) ++clipped;
  std::printf("%d crashes over 60 s of music: loudest sample %d, %zu frames at full scale\n",
              crashes, Peak(mixed), clipped);
  EXPECT_GT(crashes, 20);
  EXPECT_GT(Peak(mixed), 16384) << "the music is not heard at its level";
  EXPECT_EQ(clipped, 0u);
}

}  // namespace
}  // namespace vlnovec
