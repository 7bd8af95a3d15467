// Where the music stands when the audio thread and the main thread act at
// once: every interleaving of one audio step with the main thread's calls,
// played out step by step.
#include <gtest/gtest.h>

#include <functional>

#include "media/PlayState.h"

namespace vlnovec {
namespace {

constexpr std::size_t kEnd = 1000;

struct Interleaving {
  const char* name;
  std::size_t startAt;
  std::function<void(PlayState&)> mainThread;  // between the audio step's load and commit
  std::size_t stepTo;
  bool stepStillPlaying;
  bool expectCommitted;
  bool expectPlaying;
  std::size_t expectPosition;
};

class AudioStep : public ::testing::TestWithParam<Interleaving> {};

TEST_P(AudioStep, LandsOnlyWhenTheMainThreadDidNothingMeanwhile) {
  const Interleaving& c = GetParam();
  PlayState state;
  state.Play(kEnd);
  if (c.startAt > 0) {
    const PlayState::Snapshot s = state.Load();
    ASSERT_TRUE(state.Commit(s, c.startAt, true));
  }
  const PlayState::Snapshot step = state.Load();
  ASSERT_TRUE(step.Playing());
  c.mainThread(state);
  EXPECT_EQ(state.Commit(step, c.stepTo, c.stepStillPlaying), c.expectCommitted);
  EXPECT_EQ(state.Load().Playing(), c.expectPlaying);
  EXPECT_EQ(state.Load().Position(), c.expectPosition);
}

INSTANTIATE_TEST_SUITE_P(
    MusicState, AudioStep,
    ::testing::Values(
        Interleaving{"nothing meanwhile: the step plays on", 100, [](PlayState&) {}, 200, true,
                     true, true, 200},
        Interleaving{"nothing meanwhile: the last step ends it", 990, [](PlayState&) {}, kEnd,
                     false, true, false, kEnd},
        // A new match while the piece ends: the step that reached the end
        // must not switch the restarted music off.
        Interleaving{"stop, rewind and play as it ends", 990,
                     [](PlayState& s) {
                       s.Stop();
                       s.Rewind();
                       s.Play(kEnd);
                     },
                     kEnd, false, false, true, 0},
        Interleaving{"rewind while it plays", 500, [](PlayState& s) { s.Rewind(); }, 600, true,
                     false, true, 0},
        Interleaving{"stop while it plays", 500, [](PlayState& s) { s.Stop(); }, 600, true, false,
                     false, 500}),
    [](const ::testing::TestParamInfo<Interleaving>& info) {
      std::string name;
      for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST(MusicState, PlayAfterTheEndStartsAgainAndStopKeepsThePosition) {
  PlayState state;
  state.Play(kEnd);
  ASSERT_TRUE(state.Commit(state.Load(), kEnd, false));
  state.Play(kEnd);
  EXPECT_TRUE(state.Load().Playing());
  EXPECT_EQ(state.Load().Position(), 0u);

  ASSERT_TRUE(state.Commit(state.Load(), 300, true));
  state.Stop();
  state.Play(0);  // the end not known yet: it goes on from where it stopped
  EXPECT_TRUE(state.Load().Playing());
  EXPECT_EQ(state.Load().Position(), 300u);
}

}  // namespace
}  // namespace vlnovec
