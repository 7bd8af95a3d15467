// The delay ramp and the pacing test.
#include <gtest/gtest.h>

#include <limits>

#include "engine/DelayRamp.h"
#include "support/GameRig.h"

namespace vlnovec {
namespace {

using testing::GameRig;

const double kTwoThirds = 2.0 / 3.0;  // as the setup dialog stores it

struct RampCase {
  double factor;
  std::int32_t start, remaining;
  std::vector<std::int32_t> firstDelays;
  std::int32_t settlesAt, afterTicks;
};

class Ramp : public ::testing::TestWithParam<RampCase> {};

TEST_P(Ramp, SettlesAtItsFloor) {
  const RampCase c = GetParam();
  std::vector<std::int32_t> delays;
  std::int32_t delay = c.start;
  for (int tick = 1; tick <= 300; ++tick) {
    delay = RampDelay(delay, c.factor, c.remaining);
    delays.push_back(delay);
  }
  const std::vector<std::int32_t> first(delays.begin(),
                                        delays.begin() + std::ptrdiff_t(c.firstDelays.size()));
  EXPECT_EQ(first, c.firstDelays);
  EXPECT_EQ(delays[std::size_t(c.afterTicks - 1)], c.settlesAt);
  EXPECT_NE(delays[std::size_t(c.afterTicks - 2)], c.settlesAt);
  EXPECT_EQ(delays.back(), c.settlesAt);
}

INSTANTIATE_TEST_SUITE_P(
    Pacing, Ramp,
    ::testing::Values(RampCase{1.0, 100, 6, {99, 98, 97}, 27, 73},
                      RampCase{1.0, 100, 5, {99, 98, 97}, 27, 73},
                      RampCase{1.0, 100, 4, {98, 96, 94}, 23, 40},
                      RampCase{1.0, 100, 3, {98, 96, 94}, 19, 44},
                      RampCase{1.0, 100, 2, {98, 96, 94}, 15, 48},
                      RampCase{1.0, 100, 0, {98, 96, 94}, 15, 48},
                      RampCase{8.0, 800, 6, {739, 678, 617}, 91, 20},
                      RampCase{8.0, 800, 4, {738, 676, 614}, 92, 19},
                      RampCase{8.0, 800, 3, {738, 676, 614}, 99, 18},
                      RampCase{8.0, 800, 2, {738, 676, 614}, 96, 18},
                      RampCase{kTwoThirds, 67, 6, {66, 65, 64}, 17, 50},
                      RampCase{kTwoThirds, 67, 4, {65, 63, 61}, 15, 27},
                      RampCase{kTwoThirds, 67, 3, {65, 63, 61}, 12, 30},
                      RampCase{kTwoThirds, 67, 2, {65, 63, 61}, 9, 33},
                      RampCase{0.125, 12, 6, {11, 10, 9}, 3, 9},
                      RampCase{0.125, 12, 4, {10, 8, 6}, 2, 5},
                      RampCase{0.125, 12, 3, {10, 8, 6}, 2, 5},
                      RampCase{0.125, 12, 2, {10, 8, 6}, 1, 6}));

TEST(Pacing, FloorsCompareWithTheExactProduct) {
  // Rounded to a double, 27 and 15 times two thirds would be 18 and 10.
  ASSERT_EQ(27 * kTwoThirds, 18.0);
  ASSERT_EQ(15 * kTwoThirds, 10.0);
  EXPECT_TRUE(AboveFloor(18, 27, kTwoThirds));
  EXPECT_TRUE(AboveFloor(10, 15, kTwoThirds));
  EXPECT_FALSE(AboveFloor(17, 27, kTwoThirds));
  EXPECT_FALSE(AboveFloor(27, 27, 1.0));  // strict
  EXPECT_TRUE(AboveFloor(28, 27, 1.0));
  EXPECT_FALSE(AboveFloor(3, 27, 0.125));
  EXPECT_TRUE(AboveFloor(4, 27, 0.125));
}

// Two human worms on the outer ring of an empty map (first angle 0), far
// enough apart for the ticks to go on.
TEST(Pacing, TicksComeInPairs) {
  GameRig rig;
  rig.Place(1, 200, 100, 0);
  rig.Place(2, 600, 100, 0);
  rig.random.Push(0);
  rig.random.Push(0);
  rig.clock.now = 1000;
  rig.game.NewRound();  // TickStamp 1000, TickStampOld still 0
  auto& g = rig.game;
  auto& now = rig.clock.now;

  // The first tick of the run is due at once.
  ASSERT_TRUE(g.TickDue());
  ASSERT_FALSE(g.RunTick().RoundEnded);
  ASSERT_EQ(g.State().Delay, 98);  // two worms left: 2 a tick
  // The second waits for more than Delay ms after the round's stamp.
  now = 1098;
  EXPECT_FALSE(g.TickDue());
  now = 1099;
  ASSERT_TRUE(g.TickDue());
  g.RunTick();
  ASSERT_EQ(g.State().Delay, 96);
  // The third follows at once: measured from the end of the first.
  ASSERT_TRUE(g.TickDue());
  g.RunTick();
  ASSERT_EQ(g.State().Delay, 94);
  // The fourth waits for more than Delay after the end of the second...
  EXPECT_FALSE(g.TickDue());
  now = 1099 + 94;
  EXPECT_FALSE(g.TickDue());
  now = 1099 + 95;
  ASSERT_TRUE(g.TickDue());
  g.RunTick();
  // ...and the fifth comes right after it.
  EXPECT_TRUE(g.TickDue());
  g.RunTick();
  EXPECT_FALSE(g.TickDue());
  EXPECT_EQ(g.TickStampOld, 1099u + 95);
  EXPECT_EQ(g.TickStamp, 1099u + 95);
}

TEST(Pacing, AfterALongPauseTwoTicksRunAtOnce) {
  GameRig rig;
  rig.Place(1, 200, 100, 0);
  rig.Place(2, 600, 100, 0);
  rig.random.Push(0);
  rig.random.Push(0);
  rig.game.NewRound();
  auto& g = rig.game;
  g.RunTick();
  rig.clock.now = 60000;  // a question stayed open for a minute
  ASSERT_TRUE(g.TickDue());
  g.RunTick();
  ASSERT_TRUE(g.TickDue());
  g.RunTick();
  EXPECT_FALSE(g.TickDue());
}

struct WrapCase {
  std::uint32_t old, now;
  std::int32_t delay;
  bool due;
};

class ClockWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ClockWrap, ElapsedTimeIsTakenModulo32Bits) {
  const WrapCase c = GetParam();
  GameRig rig;
  rig.Edit([&](TGameState& s) { s.RoundRunning = true; });
  rig.game.TickStampOld = c.old;
  rig.Edit([&](TGameState& s) { s.Delay = c.delay; });
  rig.clock.now = c.now;
  EXPECT_EQ(rig.game.TickDue(), c.due);
}

constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
INSTANTIATE_TEST_SUITE_P(Pacing, ClockWrap,
                         ::testing::Values(WrapCase{kMax - 15, 0x50, 100, false},   // 96 ms
                                           WrapCase{kMax - 15, 0x54, 100, false},   // 100 ms
                                           WrapCase{kMax - 15, 0x55, 100, true},    // 101 ms
                                           WrapCase{kMax, 0, 0, true},              // 1 ms
                                           WrapCase{5000, 5000, 0, false},
                                           WrapCase{0, 0x80000000u, 100, true},     // half a wrap
                                           WrapCase{0, kMax, 1000, true}));

TEST(Pacing, NoTickIsDueBetweenRounds) {
  GameRig rig;
  rig.Edit([&](TGameState& s) {
    s.RoundRunning = false;
    s.Delay = 1;
  });
  rig.clock.now = 100000;
  EXPECT_FALSE(rig.game.TickDue());
}

}  // namespace
}  // namespace vlnovec
