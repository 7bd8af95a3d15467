// One worm's step: turning, moving, the look-ahead pixel and head contact.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/StepWorm.h"
#include "support/Arenas.h"
#include "support/GameRig.h"

namespace vlnovec {
namespace {

using testing::RulesRig;
using testing::PaintWhite;

// Checks what one call of StepWorm does to a worm and to the heads near it. The worm turns by its
// flags, moves three pixels, tests the single pixel three further on, and then compares its new
// position with the other heads. Going out sets Crashed and fixes RoundScore, while Total and
// DeadCount are left for later. Most tests paint a pixel or place a second head, take one step and
// read the worms back; since worms step one after another, some tests also depend on which slot
// goes first.
constexpr double kDown = 0;                       // (sin, cos) = (0, 1)
constexpr double kEast = std::numbers::pi / 2;    // (1, ~0)
constexpr double kWest = -std::numbers::pi / 2;   // (-1, ~0)

TEST(WormStep, MovesThreePixelsAndLooksThreeFurther) {
  RulesRig rig;
  TWorm& w = rig.Place(1, 100, 100, kDown);
  StepWorm(w, rig.state, rig.random, rig.directions);
  // Heading 0 has a sine of exactly 0 and a cosine of exactly 1, so the position can be compared
  // without a tolerance.
  EXPECT_EQ(w.X, 100);
  EXPECT_EQ(w.Y, 103);
  EXPECT_EQ(w.Heading, kDown);
  EXPECT_TRUE(w.Alive);
  EXPECT_FALSE(w.Crashed);
}

struct LookAheadCase {
  int whiteX, whiteY;
  bool out;
};

class LookAhead : public ::testing::TestWithParam<LookAheadCase> {};

// From (100, 100) heading down the worm tests (100, 106) and nothing else.
TEST_P(LookAhead, OnlyTheOnePixelAheadCounts) {
  const LookAheadCase c = GetParam();
  RulesRig rig;
  PaintWhite(rig.state.CollisionMap, c.whiteX, c.whiteY);
  TWorm& w = rig.Place(1, 100, 100, kDown);
  StepWorm(w, rig.state, rig.random, rig.directions);
  EXPECT_EQ(w.Alive, !c.out);
  EXPECT_EQ(w.Crashed, c.out);
}

// Row 103 is where the head itself lands, and even that is not tested. Rows 105 and 107 and the
// neighbouring columns show that the worm reads one pixel and does not sweep the way to it.
INSTANTIATE_TEST_SUITE_P(WormStep, LookAhead,
                         ::testing::Values(LookAheadCase{100, 106, true},
                                           LookAheadCase{100, 103, false},
                                           LookAheadCase{100, 105, false},
                                           LookAheadCase{100, 107, false},
                                           LookAheadCase{101, 106, false},
                                           LookAheadCase{99, 106, false}));

TEST(WormStep, LookAheadRoundsHalvesToEven) {
  // Heading east from 96.5 and 97.5: the point ahead is 102.5 (column 102)
  // and 103.5 (column 104).
  const struct {
    double x;
    int whiteColumn;
    bool out;
  } cases[] = {{96.5, 102, true}, {96.5, 103, false}, {97.5, 104, true}, {97.5, 103, false}};
  // Rounding halves up would look at column 103 from 96.5, and dropping the fraction would look at
  // column 103 from 97.5. Each pair of rows therefore rules out one of the two.
  for (const auto& c : cases) {
    RulesRig rig;
    PaintWhite(rig.state.CollisionMap, c.whiteColumn, 300);
    TWorm& w = rig.Place(1, c.x, 300, kEast);
    StepWorm(w, rig.state, rig.random, rig.directions);
    EXPECT_EQ(w.Alive, !c.out) << "from x " << c.x << ", white column " << c.whiteColumn;
  }
}

TEST(WormStep, LookAheadOutsideTheBitmapIsFree) {
  RulesRig rig;
  // The head moves to 799, the last column, and the pixel ahead at 802 lies beyond the bitmap. It
  // has to read as not white, or the worm would go out here.
  TWorm& w = rig.Place(1, 796, 300, kEast);
  StepWorm(w, rig.state, rig.random, rig.directions);  // looks at column 802
  EXPECT_TRUE(w.Alive);
  EXPECT_EQ(w.X, 799);
}

TEST(WormStep, TurnFlagsTurnByATenthRightFirst) {
  const struct {
    bool left, right;
    double heading;
  } cases[] = {{false, false, 1.0}, {true, false, 1.0 + 0.1}, {false, true, 1.0 - 0.1},
               {true, true, (1.0 - 0.1) + 0.1}};
  // Headings are compared exactly, so the expected ones are written as the same additions and
  // subtractions the step makes, in the same order, and not as rounded decimals.
  for (const auto& c : cases) {
    RulesRig rig;
    TWorm& w = rig.Place(1, 300, 300, 1.0);
    w.TurnLeft = c.left;
    w.TurnRight = c.right;
    StepWorm(w, rig.state, rig.random, rig.directions);
    EXPECT_EQ(w.Heading, c.heading) << "left " << c.left << " right " << c.right;
    // The step itself to the last bit is the simulator's golden match's job.
    EXPECT_NEAR(w.X, 300 + std::sin(c.heading) * 3, 1e-9);
    EXPECT_NEAR(w.Y, 300 + std::cos(c.heading) * 3, 1e-9);
  }
  // Both flags from heading 0 go exactly straight.
  RulesRig rig;
  TWorm& w = rig.Place(1, 100, 100, kDown);
  // Right comes first and gives -0.1, then left adds 0.1, which is exactly 0 again. The sine and
  // cosine are then exact too, and so is the position.
  w.TurnLeft = w.TurnRight = true;
  StepWorm(w, rig.state, rig.random, rig.directions);
  EXPECT_EQ(w.Heading, 0.0);
  EXPECT_EQ(w.X, 100);
  EXPECT_EQ(w.Y, 103);
}

TEST(WormStep, GoingOutFixesTheScoreAtDeadCount) {
  RulesRig rig;
  rig.state.DeadCount = 2;
  PaintWhite(rig.state.CollisionMap, 100, 106);
  TWorm& w = rig.Place(1, 100, 100, kDown);
  w.Total = 5;
  StepWorm(w, rig.state, rig.random, rig.directions);
  EXPECT_FALSE(w.Alive);
  EXPECT_TRUE(w.Crashed);
  // The score is DeadCount as it stands at that moment. The step does not raise DeadCount itself,
  // so worms that go out before it is raised all get the same score.
  EXPECT_EQ(w.RoundScore, 2);
  EXPECT_EQ(w.Total, 5);  // added only when the crash is drawn
  EXPECT_EQ(rig.state.DeadCount, 2);
  EXPECT_EQ(w.Y, 103);  // keeps the position it moved to
}

TEST(WormStep, WormsThatAreOffOrOutDoNotMove) {
  for (const bool active : {false, true}) {
    RulesRig rig;  // no random numbers: a computer worm that steered would throw
    TWorm& w = rig.Place(2, 100, 100, kDown, /*human=*/false);
    // Each pass turns off just one of the two flags: first Active with Alive on, then the other
    // way round. Either one alone must keep the worm still.
    w.Active = active;
    w.Alive = !active;
    StepWorm(w, rig.state, rig.random, rig.directions);
    EXPECT_EQ(w.Y, 100);
    EXPECT_FALSE(w.Crashed);
  }
}

struct ContactCase {
  double dx, dy;
  bool touch;
};

class HeadContact : public ::testing::TestWithParam<ContactCase> {};

// Worm 1 steps from (100, 97) to (100, 100); worm 4's head sits at
// (100 + dx, 100 + dy).
TEST_P(HeadContact, WithinTwoPixelsOnBothAxesUnrounded) {
  const ContactCase c = GetParam();
  RulesRig rig;
  rig.state.DeadCount = 1;
  // Contact is measured after the move. From its starting row, 97, this worm would be five rows
  // away from a head at dy = 2, yet that case must count as a touch.
  TWorm& w1 = rig.Place(1, 100, 97, kDown);
  TWorm& w4 = rig.Place(4, 100 + c.dx, 100 + c.dy, kWest);
  StepWorm(w1, rig.state, rig.random, rig.directions);
  EXPECT_EQ(w1.Alive, !c.touch);
  EXPECT_EQ(w4.Alive, !c.touch);
  if (c.touch) {
    EXPECT_EQ(w1.RoundScore, 1);
    EXPECT_EQ(w4.RoundScore, 1);
    EXPECT_TRUE(w4.Crashed);
  }
}

INSTANTIATE_TEST_SUITE_P(WormStep, HeadContact,
                         ::testing::Values(ContactCase{2.0, 2.0, true}, ContactCase{-2.0, -2.0, true},
                                           ContactCase{2.0, -2.0, true}, ContactCase{0, 0, true},
                                           ContactCase{2.01, 0, false}, ContactCase{0, 2.01, false},
                                           ContactCase{-2.01, 1, false},
                                           ContactCase{1, -2.01, false}));

TEST(WormStep, BothOutInTheFirstWormsStepAndTheSecondThenStandsStill) {
  RulesRig rig;
  TWorm& w1 = rig.Place(1, 100, 97, kDown);
  TWorm& w4 = rig.Place(4, 101, 101, kWest);
  StepWorm(w1, rig.state, rig.random, rig.directions);
  ASSERT_FALSE(w4.Alive);
  // Worm 4 was put out before its own turn came, so its step must neither move it nor clear
  // Crashed.
  StepWorm(w4, rig.state, rig.random, rig.directions);
  EXPECT_EQ(w4.X, 101);
  EXPECT_EQ(w4.Y, 101);
  EXPECT_TRUE(w4.Crashed);
}

TEST(WormStep, AHeadThatIsOutStillPutsOutButIsNotScoredAgain) {
  RulesRig rig;
  rig.state.DeadCount = 3;
  TWorm& w1 = rig.Place(1, 100, 97, kDown);
  TWorm& w4 = rig.Place(4, 101, 101, kWest);
  w4.Alive = false;
  // Differs from the DeadCount of 3, so that scoring this worm a second time would show.
  w4.RoundScore = 1;
  w4.Total = 7;
  StepWorm(w1, rig.state, rig.random, rig.directions);
  EXPECT_FALSE(w1.Alive);
  EXPECT_EQ(w1.RoundScore, 3);
  EXPECT_FALSE(w4.Crashed);
  EXPECT_EQ(w4.RoundScore, 1);
  EXPECT_EQ(w4.Total, 7);
}

TEST(WormStep, AWallCrashNextToAHeadTakesItAlong) {
  RulesRig rig;
  // Worm 1 moves to (100, 100) and finds this pixel three rows ahead. Worm 3's head is then 2
  // columns and 1 row away, so the heads must still be compared after the wall has put worm 1 out.
  PaintWhite(rig.state.CollisionMap, 100, 103);
  TWorm& w1 = rig.Place(1, 100, 97, kDown);
  TWorm& w3 = rig.Place(3, 98, 99, kWest);
  StepWorm(w1, rig.state, rig.random, rig.directions);
  EXPECT_FALSE(w1.Alive);
  EXPECT_FALSE(w3.Alive);
  EXPECT_TRUE(w3.Crashed);
}

TEST(WormStep, OnlyTheFirstTouchingSlotCountsAndOffSlotsNever) {
  RulesRig rig;
  // All four heads are within two pixels of where worm 1 lands. Worm 5 is placed first and sits
  // exactly on that spot, yet worm 3 is the one hit: slot order decides, not distance or order of
  // placing, and worm 2 is passed over because it is off.
  TWorm& w5 = rig.Place(5, 100, 100, kWest);
  TWorm& w2 = rig.Place(2, 101, 100, kWest);
  TWorm& w3 = rig.Place(3, 99, 100, kWest);
  TWorm& w6 = rig.Place(6, 100, 99, kWest);
  w2.Active = false;  // off: its head is no obstacle
  TWorm& w1 = rig.Place(1, 100, 97, kDown);
  StepWorm(w1, rig.state, rig.random, rig.directions);
  EXPECT_FALSE(w1.Alive);
  EXPECT_TRUE(w2.Alive);
  EXPECT_FALSE(w3.Alive);
  EXPECT_TRUE(w5.Alive);
  EXPECT_TRUE(w6.Alive);
}

}  // namespace
}  // namespace vlnovec
