// Each player refuses data it cannot play, says why, and then does nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "SoundTestSetup.h"
#include "media/AudioSystem.h"
#include "media/MusicPlayer.h"
#include "media/SoundPlayer.h"

namespace vlnovec {
namespace {

// Hands three unusable buffers to the music and the crash player through their common base class,
// each made by the factory in its table entry, and expects the same refusal from both.
struct Case {
  const char* Name;
  std::function<std::unique_ptr<TMediaPlayer>()> Make;
};

class PlayerRefusal : public ::testing::TestWithParam<Case> {};

TEST_P(PlayerRefusal, OfDataThatIsNoSoundOrIsEmpty) {
  testing::SoundTestSetup setup("dummy");
  AudioSystem audio;
  ASSERT_TRUE(audio.IsOpen()) << audio.ErrorText();
  const std::vector<std::uint8_t> junk(4096, 0x5A);
  // Known format tags with nothing behind them: a player that looked only for a tag could accept
  // these eight bytes.
  const std::vector<std::uint8_t> headerOnly{'R', 'I', 'F', 'F', 'M', 'T', 'h', 'd'};

  for (const std::vector<std::uint8_t>& data : {junk, headerOnly, std::vector<std::uint8_t>{}}) {
    // A new player for each buffer, so the error text cannot be left over from the previous
    // refusal.
    const auto player = GetParam().Make();
    EXPECT_FALSE(player->Open(data)) << data.size();
    EXPECT_FALSE(player->IsOpen());
    EXPECT_FALSE(player->ErrorText().empty());
    // No result is checked here; the calls only have to return after a failed Open.
    player->Stop();
    player->Rewind();
    player->Play();
    player->Close();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Players, PlayerRefusal,
    ::testing::Values(Case{"Music", [] { return std::make_unique<MusicPlayer>(); }},
                      Case{"Crash", [] { return std::make_unique<SoundPlayer>(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vlnovec
