// The computer's steering: probes, votes, the decision and wandering.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "engine/Probe.h"
#include "engine/ProbeDirections.h"
#include "engine/Steering.h"
#include "support/Arenas.h"
#include "support/GameRig.h"

namespace vlnovec {
namespace {

using testing::RulesRig;
using testing::PaintWhite;
using testing::PaintWhiteRect;

// Checks how a computer worm picks its turn, from single probes up to the flags it ends with. A
// probe measures how far a heading is free, CastVotes turns three such reaches into votes,
// CountVotes sums them over ten spreads, DecideTurn picks a direction or none, and
// SteerComputerWorm applies that to the turn flags and the wander counters. The fast probe and the
// remembered directions are compared with plain versions written out here. The steering tests
// paint small scenes around a worm at (400, 300) and script the random draws.
struct VoteCase {
  std::int32_t s, l, r;
  TVotes votes;
};

class Votes : public ::testing::TestWithParam<VoteCase> {};

TEST_P(Votes, LongestReachesWinUnlessAllAreEqual) {
  const VoteCase c = GetParam();
  // Starting from 1, 2 and 3 shows that CastVotes adds to the tally instead of overwriting it.
  // Reaches of 40, 40 and 12 must turn it into {2, 3, 3}.
  TVotes votes{1, 2, 3};
  CastVotes(c.s, c.l, c.r, votes);
  EXPECT_EQ(votes, (TVotes{1 + c.votes.Straight, 2 + c.votes.Left, 3 + c.votes.Right}));
}

INSTANTIATE_TEST_SUITE_P(Steering, Votes,
                         ::testing::Values(VoteCase{40, 12, 12, {1, 0, 0}},
                                           VoteCase{40, 40, 12, {1, 1, 0}},
                                           VoteCase{12, 40, 40, {0, 1, 1}},
                                           VoteCase{5, 40, 20, {0, 1, 0}},
                                           VoteCase{30, 30, 30, {0, 0, 0}},
                                           VoteCase{12, 12, 40, {0, 0, 1}},
                                           VoteCase{20, 5, 20, {1, 0, 1}},
                                           VoteCase{2, 3, 2, {0, 1, 0}}));

struct DecisionCase {
  TVotes votes;
  TTurnChoice choice;
};

class Decision : public ::testing::TestWithParam<DecisionCase> {};

// A lead of one vote is enough: {3, 3, 4} goes right. In {4, 2, 4} two directions share the top
// count, so nothing is decided, even though left is clearly the worst.
TEST_P(Decision, ASharedMaximumIsUndecided) {
  EXPECT_EQ(DecideTurn(GetParam().votes), GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(
    Steering, Decision,
    ::testing::Values(DecisionCase{{10, 0, 0}, TTurnChoice::Straight},
                      DecisionCase{{3, 7, 0}, TTurnChoice::Left},
                      DecisionCase{{0, 4, 9}, TTurnChoice::Right},
                      DecisionCase{{5, 5, 3}, TTurnChoice::Undecided},
                      DecisionCase{{0, 10, 10}, TTurnChoice::Undecided},
                      DecisionCase{{0, 0, 0}, TTurnChoice::Undecided},
                      DecisionCase{{4, 2, 4}, TTurnChoice::Undecided},
                      DecisionCase{{6, 6, 6}, TTurnChoice::Undecided},
                      DecisionCase{{1, 0, 0}, TTurnChoice::Straight},
                      DecisionCase{{3, 3, 4}, TTurnChoice::Right},
                      DecisionCase{{2, 3, 3}, TTurnChoice::Undecided}));

// The reach along a heading given as an angle.
std::int32_t ProbeReach(const CollisionBitmap& map, double x, double y, double h,
                        std::int32_t probeLength) {
  // The sine goes with x and the cosine with y, so heading 0 points down the screen and a growing
  // heading turns towards +x, which is left for a worm facing down.
  return ProbeAlong(map, x, y, std::sin(h), std::cos(h), probeLength);
}

// One spread's votes worked out on their own, the plain way: straight on and
// both sides at spreadIndex * 0.1 rad from the worm's heading.
void ProbeHeadings(const TWorm& worm, const CollisionBitmap& map, std::int32_t probeLength,
                   std::int32_t spreadIndex, TVotes& votes) {
  const double sigma = SpreadAngle(spreadIndex);
  const std::int32_t straight = ProbeReach(map, worm.X, worm.Y, worm.Heading, probeLength);
  const std::int32_t left = ProbeReach(map, worm.X, worm.Y, worm.Heading + sigma, probeLength);
  const std::int32_t right = ProbeReach(map, worm.X, worm.Y, worm.Heading - sigma, probeLength);
  CastVotes(straight, left, right, votes);
}

// From (400, 300) heading down, the probed points are (400, 300 + 3k).
struct ReachCase {
  int whiteY;  // -1: none
  std::int32_t probeLength, reach;
};

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, FirstWhiteStepFromTheSecondOnOrTheProbeLength) {
  const ReachCase c = GetParam();
  CollisionBitmap map;
  if (c.whiteY >= 0) PaintWhite(map, 400, c.whiteY);
  EXPECT_EQ(ProbeReach(map, 400, 300, 0, c.probeLength), c.reach);
}

// Steps 2 to probeLength - 1 are looked at, each at row 300 + 3k. Row 306 is step 2 and gives 2,
// row 303 is step 1 and is skipped, and row 307 falls between steps 2 and 3. With length 32, row
// 393 is step 31, the last one looked at. Row 396 would be step 32, so the reach stays at the full
// 32.
INSTANTIATE_TEST_SUITE_P(Steering, Reach,
                         ::testing::Values(ReachCase{-1, 32, 32}, ReachCase{-1, 63, 63},
                                           ReachCase{306, 32, 2}, ReachCase{303, 32, 32},
                                           ReachCase{307, 32, 32}, ReachCase{393, 32, 31},
                                           ReachCase{396, 32, 32}, ReachCase{486, 63, 62},
                                           ReachCase{489, 63, 63}));

// The probe as plainly as it can be written, with the library's rounding.
std::int32_t PlainReach(const CollisionBitmap& map, double x, double y, double h,
                        std::int32_t probeLength) {
  // With a probeLength of 0 or 1 the loop never runs and the result is still 2. The comparison
  // below draws lengths from 0 up, so the fast probe has to give the same answer there.
  std::int32_t k = 2;
  while (k < probeLength) {
    // In the default rounding mode nearbyint takes halves to the even neighbour: 102.5 becomes 102
    // and 103.5 becomes 104.
    const auto px = static_cast<int>(std::nearbyint(x + std::sin(h) * k * 3));
    const auto py = static_cast<int>(std::nearbyint(y + std::cos(h) * k * 3));
    if (map.Pixel(px, py) == clWhite) break;
    ++k;
  }
  return k;
}

// Trails scattered over the arena, as after a while of play.
CollisionBitmap ScatteredTrails(unsigned seed) {
  CollisionBitmap map = testing::WalledArena();
  // Pen and brush are both white so that the outline and the inside of each dot stop a probe.
  map.SetPenColor(clWhite);
  map.SetBrushColor(clWhite);
  std::mt19937 gen(seed);
  for (int i = 0; i < 1500; ++i) {
    // Raw generator values with a modulo give the same dots with every standard library, because
    // the standard fixes the output of mt19937 but not that of its distributions.
    const int x = int(gen() % 800), y = int(gen() % 600);
    map.Ellipse(x, y, x + 6, y + 6);
  }
  return map;
}

TEST(Steering, FastProbeMatchesThePlainOneEverywhere) {
  const CollisionBitmap map = ScatteredTrails(7);
  std::mt19937 gen(11);
  // Starts lie up to 50 pixels outside the 800 by 600 arena, so probes also run off the bitmap and
  // come in from beyond it. Headings span many full turns, since nothing here keeps them within
  // one.
  std::uniform_real_distribution<double> x(-50, 850), y(-50, 650), h(-60, 60);
  std::uniform_int_distribution<int> length(0, 70);
  for (int i = 0; i < 200000; ++i) {
    double px = x(gen), py = y(gen);
    if (i % 4 == 0) {  // exact halves, where the rounding matters most
      px = std::floor(px) + 0.5;
      py = std::floor(py) + 0.5;
    }
    // One start in eight gets a multiple of a quarter turn, from 0 to 2 pi, where the sine or
    // cosine is zero or almost zero. These never fall on the starts with exact halves, because i %
    // 4 == 0 and i % 8 == 1 exclude each other.
    const double heading = i % 8 == 1 ? std::numbers::pi / 2 * (i % 5) : h(gen);
    const std::int32_t len = length(gen);
    ASSERT_EQ(ProbeReach(map, px, py, heading, len), PlainReach(map, px, py, heading, len))
        << "from (" << px << ", " << py << ") heading " << heading << " length " << len;
  }
}

TEST(Steering, CountedVotesAreThoseOfTenProbeHeadingsCalls) {
  const CollisionBitmap map = ScatteredTrails(3);
  TProbeDirectionCache directions;
  RulesRig rig;
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> x(10, 790), y(10, 590), h(-20, 20);
  for (int i = 0; i < 3000; ++i) {
    TWorm& w = rig.Place(2, x(gen), y(gen), h(gen), /*human=*/false);
    // Runs through the lengths 32 to 63, the range that slots are built with.
    w.ProbeLength = 32 + i % 32;
    TVotes expected;
    // Only even spread indices are used, so the side probes lie 0.2, 0.4 and so on up to 2.0 rad
    // off the heading. CastVotes adds into expected, which is why each step needs a fresh one.
    for (std::int32_t spread = 1; spread <= 10; ++spread)
      ProbeHeadings(w, map, w.ProbeLength, 2 * spread, expected);
    ASSERT_EQ(CountVotes(w, map, directions), expected) << "step " << i;
    // Once more from the same heading, out of the remembered directions.
    ASSERT_EQ(CountVotes(w, map, directions), expected) << "step " << i;
  }
}

TEST(Steering, RememberedDirectionsAreTheExactSinesAndCosines) {
  TProbeDirectionCache directions;
  // The second round asks for the same hundred headings again, so an answer has to be exact
  // whether it is remembered or worked out anew.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 100; ++i) {
      const double h = i * 0.37 - 11;
      const TProbeDirections& d = directions.For(h);
      ASSERT_EQ(d.Sin[TProbeDirections::Straight()], std::sin(h));
      ASSERT_EQ(d.Cos[TProbeDirections::Straight()], std::cos(h));
      for (std::int32_t s = 1; s <= kSpreadCount; ++s) {
        // The checks compare doubles exactly, so the way this angle is computed matters. Reaching
        // it by adding 0.2 again and again could differ in the last bit and give another sine.
        const double sigma = 2 * s * 0.1;
        ASSERT_EQ(d.Sin[TProbeDirections::Left(s)], std::sin(h + sigma));
        ASSERT_EQ(d.Cos[TProbeDirections::Left(s)], std::cos(h + sigma));
        ASSERT_EQ(d.Sin[TProbeDirections::Right(s)], std::sin(h - sigma));
        ASSERT_EQ(d.Cos[TProbeDirections::Right(s)], std::cos(h - sigma));
      }
    }
  }
}

// Situations for a computer worm at (400, 300) heading down (left is +x).
enum class Scene { Open, WallAhead, OpenOnTheLeft, OpenOnTheRight, Corridor };

void Build(CollisionBitmap& map, Scene scene) {
  switch (scene) {
    case Scene::Open:
      break;
    case Scene::WallAhead:  // straight short, both sides alike
      // The bar is thicker than the three pixels of a probe step, so no probe can jump across it.
      // Straight down, step 6 lands on row 318.
      PaintWhiteRect(map, 0, 318, 799, 322);
      break;
    case Scene::OpenOnTheLeft:
      PaintWhiteRect(map, 0, 318, 402, 322);
      // The block starts above the head because the widest probes, at 2.0 rad, point slightly back
      // up. To the right their step 2 lands near (395, 298), which must already be white.
      PaintWhiteRect(map, 0, 280, 397, 599);
      break;
    case Scene::OpenOnTheRight:
      // The same two shapes mirrored about column 400, the worm's own column, so the left and
      // right scenes differ in side only.
      PaintWhiteRect(map, 398, 318, 799, 322);
      PaintWhiteRect(map, 403, 280, 799, 599);
      break;
    case Scene::Corridor:  // free only straight on
      // The lane around column 400 is so narrow that even the side probes at 0.2 rad run into its
      // walls, while the straight probe keeps its full length.
      PaintWhiteRect(map, 0, 280, 396, 599);
      PaintWhiteRect(map, 404, 280, 799, 599);
      break;
  }
}

// One call of SteerComputerWorm: the flags and the count before it, and what they must be after
// it. The choice is stated separately because the same choice has different effects depending on
// the count.
struct SteerCase {
  Scene scene;
  TTurnChoice choice;
  bool leftBefore, rightBefore;
  std::int32_t wanderCountBefore;
  bool leftAfter, rightAfter;
  std::int32_t wanderCountAfter;
};

class Steer : public ::testing::TestWithParam<SteerCase> {};

TEST_P(Steer, FlagsFollowTheDecision) {
  const SteerCase c = GetParam();
  RulesRig rig;
  Build(rig.state.CollisionMap, c.scene);
  TWorm& w = rig.Place(2, 400, 300, 0, /*human=*/false);
  // Checks first that the scene really leads to the decision this row is about, so that a later
  // failure points at the steering and not at the painted walls.
  ASSERT_EQ(DecideTurn(CountVotes(w, rig.state.CollisionMap, rig.directions)), c.choice);
  w.TurnLeft = c.leftBefore;
  w.TurnRight = c.rightBefore;
  w.WanderCount = c.wanderCountBefore;
  w.WanderLimit = 40;  // no wander draw here
  SteerComputerWorm(w, rig.state.CollisionMap, rig.random, rig.directions);
  EXPECT_EQ(w.TurnLeft, c.leftAfter);
  EXPECT_EQ(w.TurnRight, c.rightAfter);
  EXPECT_EQ(w.WanderCount, c.wanderCountAfter);
  EXPECT_EQ(w.WanderLimit, 40);
}

using TC = TTurnChoice;
// An undecided step raises the count first and then looks at it. From -2 it becomes -1, still
// negative, so the turn is kept. From -1 it becomes 0 and the flags are cleared, provided all
// three directions are equally open.
INSTANTIATE_TEST_SUITE_P(
    Steering, Steer,
    ::testing::Values(
        // Open space: straightens out once WanderCount is 0 or more again.
        SteerCase{Scene::Open, TC::Undecided, true, false, 0, false, false, 1},
        SteerCase{Scene::Open, TC::Undecided, false, true, -1, false, false, 0},
        SteerCase{Scene::Open, TC::Undecided, true, false, -2, true, false, -1},
        // A two-way tie keeps whatever the worm was doing.
        SteerCase{Scene::WallAhead, TC::Undecided, true, false, 5, true, false, 6},
        SteerCase{Scene::WallAhead, TC::Undecided, false, false, 5, false, false, 6},
        SteerCase{Scene::WallAhead, TC::Undecided, true, true, 0, true, true, 1},
        // A decided step sets the flags and resets the count.
        SteerCase{Scene::OpenOnTheLeft, TC::Left, false, true, 7, true, false, 0},
        SteerCase{Scene::OpenOnTheRight, TC::Right, true, false, -3, false, true, 0},
        SteerCase{Scene::Corridor, TC::Straight, true, true, 9, false, false, 0}));

struct WanderCase {
  std::int32_t countDraw, limitDraw, turnDraw;
  bool leftAfter, rightAfter;
};

class Wander : public ::testing::TestWithParam<WanderCase> {};

// Undecided with both sides alike and WanderCount about to pass WanderLimit:
// three draws, in order, set the count, the limit and maybe the flags.
TEST_P(Wander, DrawsCountLimitAndTurnInThatOrder) {
  const WanderCase c = GetParam();
  RulesRig rig;
  Build(rig.state.CollisionMap, Scene::WallAhead);
  TWorm& w = rig.Place(2, 400, 300, 0, /*human=*/false);
  // With both flags set beforehand the four turn draws can be told apart: 0 leaves them as they
  // are, 1 clears both, 2 leaves only left and 3 leaves only right.
  w.TurnLeft = w.TurnRight = true;
  // The step raises the count to 1, which is more than the limit of 0, so it draws at once.
  w.WanderCount = w.WanderLimit = 0;  // as set up for a slot's first round
  rig.random.Push(c.countDraw);
  rig.random.Push(c.limitDraw);
  rig.random.Push(c.turnDraw);
  SteerComputerWorm(w, rig.state.CollisionMap, rig.random, rig.directions);
  // The bounds 4, 32 and 4 give a count from 0 down to -3, a limit from 32 to 63 and one of four
  // turns. Draws of 3 and 17 leave a count of -3 and a limit of 49.
  EXPECT_EQ(rig.random.requests, (std::vector<std::int32_t>{4, 32, 4}));
  EXPECT_EQ(w.WanderCount, -c.countDraw);
  EXPECT_EQ(w.WanderLimit, c.limitDraw + 32);
  EXPECT_EQ(w.TurnLeft, c.leftAfter);
  EXPECT_EQ(w.TurnRight, c.rightAfter);
}

INSTANTIATE_TEST_SUITE_P(Steering, Wander,
                         ::testing::Values(WanderCase{0, 0, 0, true, true},
                                           WanderCase{1, 31, 1, false, false},
                                           WanderCase{2, 5, 2, true, false},
                                           WanderCase{3, 17, 3, false, true}));

TEST(Steering, NoWanderDrawUntilTheCountPassesTheLimit) {
  RulesRig rig;
  Build(rig.state.CollisionMap, Scene::WallAhead);
  TWorm& w = rig.Place(2, 400, 300, 0, /*human=*/false);
  w.WanderCount = 39;
  w.WanderLimit = 40;
  SteerComputerWorm(w, rig.state.CollisionMap, rig.random, rig.directions);  // 40 is not more than 40
  EXPECT_TRUE(rig.random.requests.empty());
  // Queued only after the first step, which must get by without any draw. The second step raises
  // the count to 41, passes the limit of 40 and uses all three numbers.
  rig.random.Push(0);
  rig.random.Push(0);
  rig.random.Push(0);
  SteerComputerWorm(w, rig.state.CollisionMap, rig.random, rig.directions);
  EXPECT_EQ(rig.random.requests.size(), 3u);
}

TEST(Steering, AWanderingTurnInOpenSpaceLastsAsLongAsTheCountIsNegative) {
  // Drawn WanderCount 0, -1, -2, -3: the drawn left turn survives 1, 1, 2, 3
  // steps, counting the step of the draw.
  const int expectedSteps[] = {1, 1, 2, 3};
  for (std::int32_t countDraw = 0; countDraw < 4; ++countDraw) {
    RulesRig rig;
    TWorm& w = rig.Place(2, 400, 300, 0, /*human=*/false);
    w.WanderCount = w.WanderLimit = 0;
    rig.random.Push(countDraw);
    // Gives a limit of 63, far above any count reached in six steps, so no second set of draws
    // cuts in.
    rig.random.Push(31);
    rig.random.Push(2);  // turn left
    int steps = 0;
    // With a count draw of 3, the count stands at -3, -2 and -1 after the first three steps and
    // the turn holds. The fourth step raises it to 0 and clears the flag. Six steps leave room
    // beyond the longest case.
    for (int i = 0; i < 6; ++i) {
      SteerComputerWorm(w, rig.state.CollisionMap, rig.random, rig.directions);
      if (!w.TurnLeft) break;
      ++steps;
      w.Heading = 0;  // stay in open space, facing the same way
    }
    EXPECT_EQ(steps, expectedSteps[countDraw]) << "count draw " << countDraw;
  }
}

}  // namespace
}  // namespace vlnovec
