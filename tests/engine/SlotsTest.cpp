// The six slots as a fresh installation builds them.
#include <gtest/gtest.h>

#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "support/Fakes.h"

namespace vlnovec {
namespace {

using testing::ScriptedRandom;

// Checks the six worms that BuildSlots makes from the default settings, the colour and
// probe-length arithmetic in them, and the state a new game starts in. A scripted random source
// supplies the draws and records each request, so the number and order of draws are checked along
// with the results. A seeded generator then repeats the build many times to check the range of the
// lengths.
struct SlotCase {
  TColor color, fill;
  std::uint16_t left, right;
  const char* name;
  bool active, human;
};

TEST(Slots, DefaultsBuildTheSixPlayers) {
  const SlotCase expected[] = {
      {Rgb(250, 100, 100), Rgb(125, 50, 50), 37, 39, "Kuna Skokanka", true, true},
      {Rgb(100, 250, 100), Rgb(50, 125, 50), 86, 66, "Vilda Pražma", true, false},
      {Rgb(100, 100, 250), Rgb(50, 50, 125), 16, 17, "Ota Bludička", false, false},
      {Rgb(250, 250, 100), Rgb(125, 125, 50), 192, 49, "Tonda Drátek", false, false},
      {Rgb(100, 250, 250), Rgb(50, 125, 125), 116, 117, "Bóža Vrtule", false, false},
      {Rgb(250, 100, 250), Rgb(125, 50, 125), 34, 33, "Jíra Kompas", false, false},
  };
  // The first two draws are the ends of the range: 0 gives a ProbeLength of 32 and 31 gives 63.
  // The third, 5, gives 37.
  ScriptedRandom random{0, 31, 5, 6, 7, 8};
  const auto worms = BuildSlots(DefaultSlotSettings(), random);
  // The loop below indexes six worms, so a wrong size has to stop the test here.
  ASSERT_EQ(worms.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const TWorm& w = worms[std::size_t(i)];
    const SlotCase& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(w.Color, e.color);
    EXPECT_EQ(w.FillColor, e.fill);
    EXPECT_EQ(w.KeyLeft, e.left);
    EXPECT_EQ(w.KeyRight, e.right);
    EXPECT_EQ(w.Name, e.name);
    EXPECT_EQ(w.Active, e.active);
    EXPECT_EQ(w.Human, e.human);
    EXPECT_TRUE(w.Alive);
    EXPECT_FALSE(w.Crashed || w.TurnLeft || w.TurnRight);
    EXPECT_EQ(w.Total, 0);
    EXPECT_EQ(w.WanderCount, 0);
    EXPECT_EQ(w.WanderLimit, 0);
  }
  // One draw of 32 per slot, in slot order, mapped onto 32..63.
  EXPECT_EQ(random.requests, std::vector<std::int32_t>(6, 32));
  EXPECT_EQ(worms[0].ProbeLength, 32);
  EXPECT_EQ(worms[1].ProbeLength, 63);
  EXPECT_EQ(worms[2].ProbeLength, 37);
}

TEST(Slots, FillIsTheWholeColourValueHalved) {
  ScriptedRandom random{0};
  // An odd green spills its low bit into red's top bit when the value halves.
  const TWorm w(Rgb(0, 1, 0), 0, 0, "", random);
  // Rgb(0, 1, 0) is 0x000100 with red in the lowest byte, so halving the whole value gives
  // 0x000080. Halving each channel by itself would give 0.
  EXPECT_EQ(w.FillColor, 0x80u);
}

TEST(Slots, ProbeLengthStaysWithinItsRange) {
  MtRandom random(12345);
  for (int run = 0; run < 200; ++run) {
    const auto worms = BuildSlots(DefaultSlotSettings(), random);
    for (const TWorm& w : worms) {
      EXPECT_GE(w.ProbeLength, 32);
      EXPECT_LE(w.ProbeLength, 63);
    }
  }
}

TEST(MatchState, StartsWithEightRoundsSoundOnAndNormalSpeed) {
  testing::FakeWindow window;
  testing::FakeClock clock;
  ScriptedRandom random{};
  testing::RecordingCrashSound sound;
  CollisionBitmap mask;
  const TGame game(window, clock, random, sound, mask);
  EXPECT_EQ(game.State().RoundCount, 8);
  EXPECT_TRUE(game.SoundOn);
  EXPECT_EQ(game.State().SpeedFactor, 1.0);
  EXPECT_EQ(game.TickStampOld, 0u);
  EXPECT_FALSE(game.State().RoundRunning);
  EXPECT_FALSE(game.SoundPresent);
}

}  // namespace
}  // namespace vlnovec
