// The music rendered ahead: the store it lives in, and what comes out of the
// speakers compared with SDL_mixer's own MIDI player, caught with SDL's disk
// driver running as fast as it can.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <numeric>
#include <thread>
#include <vector>

#include "SoundTestSetup.h"
#include "media/AudioSystem.h"
#include "media/MidiRenderer.h"
#include "media/MusicPlayer.h"
#include "media/PeakLimiter.h"
#include "media/RenderedMusic.h"
#include "resources/Resources.h"

namespace vlnovec {
namespace {

using Samples = std::vector<std::int16_t>;
constexpr std::size_t kBlock = RenderedMusic::kBlockFrames;

Samples Ramp(std::size_t frames, std::int16_t from) {
  Samples s(frames * 2);
  std::iota(s.begin(), s.end(), from);
  return s;
}

TEST(RenderedMusicStore, ReadsBackWhatWasAppendedAcrossBlocksAndStopsWhenFull) {
  RenderedMusic music(2 * kBlock + 10);  // room for three blocks
  const Samples first = Ramp(kBlock - 3, 1);
  const Samples second = Ramp(kBlock + 7, -500);
  ASSERT_TRUE(music.Append(first.data(), kBlock - 3));
  ASSERT_TRUE(music.Append(second.data(), kBlock + 7));
  EXPECT_EQ(music.Frames(), 2 * kBlock + 4);
  EXPECT_FALSE(music.Finished());

  Samples all = first;
  all.insert(all.end(), second.begin(), second.end());
  struct Case { std::size_t From, Count, Expected; };
  for (const Case c : {Case{0, 10, 10}, Case{kBlock - 5, 10, 10}, Case{kBlock - 3, 2 * kBlock, kBlock + 7},
                       Case{2 * kBlock + 4, 5, 0}, Case{9 * kBlock, 5, 0}}) {
    Samples out(c.Count * 2, 7);
    ASSERT_EQ(music.Read(c.From, out.data(), c.Count), c.Expected) << c.From;
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + std::ptrdiff_t(2 * c.Expected),
                           all.begin() + std::ptrdiff_t(2 * std::min(c.From, all.size() / 2))))
        << c.From;
  }

  // The third block fills up; what does not fit is refused, what did is kept.
  const Samples third = Ramp(kBlock, 0);
  EXPECT_FALSE(music.Append(third.data(), kBlock));
  EXPECT_EQ(music.Frames(), 3 * kBlock);
  music.Finish();
  EXPECT_TRUE(music.Finished());
}

class MusicOutput : public ::testing::Test {
 protected:
  MusicOutput() : setup_("disk") {
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);  // no waiting: as fast as the CPU goes
    if (const auto data = FindResource("RCDATA_MID1", kRawDataResource)) song_ = *data;
  }
  ~MusicOutput() override {
    ::unsetenv("SDL_DISKAUDIODELAY");
    ::unsetenv("SDL_DISKAUDIOFILE");
  }

  // Everything the device put out while `play` ran until `done` said so.
  Samples Capture(const char* name, const std::function<void()>& play,
                  const std::function<bool(std::uintmax_t)>& done) {
    const std::string path = out_.filePath(name).toStdString();
    ::setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    {
      AudioSystem audio;
      EXPECT_TRUE(audio.IsOpen()) << audio.ErrorText();
      if (!audio.IsOpen()) return {};
      // SDL_mixer's own player at its own level, without the game's last
      // stage, which expects every sound to come in at part of its level.
      Mix_SetPostMix(nullptr, nullptr);
      play();
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      std::error_code error;
      while (!done(std::filesystem::file_size(path, error)) &&
             std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      Mix_HookMusic(nullptr, nullptr);
      Mix_HaltMusic();
    }
    Samples s(std::filesystem::file_size(path) / 2);
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(s.data()), std::streamsize(s.size() * 2));
    return s;
  }

  // From the first sound to the last.
  static Samples Sounding(const Samples& s) {
    const auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
    const auto last = std::find_if(s.rbegin(), s.rend(), [](std::int16_t v) { return v != 0; });
    return first < last.base() ? Samples(first, last.base()) : Samples{};
  }

  // From the first sample louder than dither to the last.
  static Samples Audible(const Samples& s) {
    const auto loud = [](std::int16_t v) { return std::abs(int(v)) > 64; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    const auto last = std::find_if(s.rbegin(), s.rend(), loud);
    // Whole frames: the left channel first.
    const auto from = first - (first - s.begin()) % 2;
    const auto to = last.base() + (last.base() - s.begin()) % 2;
    return from < to ? Samples(from, to) : Samples{};
  }

  QTemporaryDir out_;
  testing::SoundTestSetup setup_;
  std::span<const std::uint8_t> song_;
};

TEST_F(MusicOutput, IsTheSameAsSdlMixerPlayingTheFileLive) {
  ASSERT_FALSE(song_.empty());
  Mix_Music* live = nullptr;
  const Samples reference = Sounding(Capture(
      "live.raw",
      [&] {
        Mix_SetSoundFonts(kSoundFontPath);
        live = Mix_LoadMUS_RW(SDL_RWFromConstMem(song_.data(), int(song_.size())), 1);
        ASSERT_NE(live, nullptr) << Mix_GetError();
        Mix_PlayMusic(live, 0);
      },
      [](std::uintmax_t) { return !Mix_PlayingMusic(); }));
  Mix_FreeMusic(live);
  ASSERT_GT(reference.size(), std::size_t(kMixFrequency) * 2 * 30) << "half a minute at least";

  // Rendered ahead, all of it, as the game does before a match needs it.
  const std::vector<char> bytes(song_.begin(), song_.end());
  MidiRenderer renderer(kSoundFontPath, bytes, kMixFrequency);
  renderer.Start();
  const RenderedMusic& music = renderer.Music();
  while (!music.Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(renderer.ErrorText(), "");
  Samples all(music.Frames() * 2);
  music.Read(0, all.data(), music.Frames());
  const Samples ahead = Sounding(all);

  // The live player clips the loudest chords at full scale; ours brings
  // them down. Elsewhere the two differ only by the live player's dither,
  // which also keeps its quiet start and end from being silent: they are
  // compared from their first audible sample to their last.
  const Samples heard = Audible(reference);
  const Samples ours = Audible(ahead);
  ASSERT_FALSE(ours.empty());
  EXPECT_EQ(ours.size(), heard.size());
  const auto clipped = std::count_if(heard.begin(), heard.end(),
                                     [](std::int16_t v) { return v >= 32767 || v <= -32767; });
  const int loudest = std::abs(int(*std::max_element(
      ours.begin(), ours.end(), [](std::int16_t a, std::int16_t b) { return std::abs(int(a)) < std::abs(int(b)); })));
  EXPECT_LT(loudest, 32767) << "a sample at full scale";
  // Only around the samples over its ceiling may the limiter have changed
  // anything: from its look-ahead before one to its full recovery after it.
  std::vector<bool> nearClip(heard.size());
  const std::size_t before = 2 * PeakLimiter::kLookAheadFrames;
  const std::size_t after = 2 * std::size_t(1 / PeakLimiter::kReleasePerFrame);
  for (std::size_t i = 0; i < heard.size(); ++i)
    if (std::abs(int(heard[i])) > int(PeakLimiter::kCeiling * 32767) - 2)
      for (std::size_t j = i > before ? i - before : 0; j < std::min(heard.size(), i + after); ++j)
        nearClip[j] = true;
  std::size_t limited = 0;
  std::size_t differ = 0;
  for (std::size_t i = 0; i < std::min(ours.size(), heard.size()); ++i) {
    if (nearClip[i]) {
      ++limited;
    } else if (std::abs(int(ours[i]) - heard[i]) > 2) {
      ++differ;
    }
  }
  std::printf("live: %ld samples at full scale; rendered ahead: loudest %d, %zu of %zu samples "
              "near a peak, %zu elsewhere more than 2 steps from the live ones\n",
              long(clipped), loudest, limited, ours.size(), differ);
  EXPECT_EQ(differ, 0u);
}

}  // namespace
}  // namespace vlnovec
