// Round set-up, the order inside a tick, the round end and the ranking.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/Arenas.h"
#include "support/GameRig.h"

namespace vlnovec {
namespace {

using testing::GameRig;
using testing::PaintWhite;

constexpr double kTwoPi = 2 * std::numbers::pi;

TEST(RoundSetUp, ResetsTheRoundAndLeavesScoresAndOffSlotsAlone) {
  GameRig rig;
  auto& g = rig.game;
  // Everything the set-up must reset first gets a value it could not have by default, so an
  // untouched field shows up below. Slot 2 is off and gets odd values that must survive.
  rig.Edit([](TGameState& s) {
    for (int slot : {1, 3, 6}) {
      TWorm& w = testing::PlaceWorm(s, slot, 1, 1, 1, true);
      w.Alive = false;
      w.Crashed = true;
      w.TurnLeft = w.TurnRight = true;
      w.RoundScore = 4;
      w.Total = 9;
      w.WanderCount = -2;
      w.WanderLimit = 50;
    }
    TWorm& off = testing::SlotWorm(s, 2);
    off.X = 11;
    off.Crashed = true;
    off.WanderLimit = 33;
    s.DeadCount = 2;
    s.RoundRunning = false;
    // This pixel has to vanish, because the new round replaces the whole map with the mask.
    PaintWhite(s.CollisionMap, 400, 300);  // a trail of the round before
  });
  const TWorm& off = g.Worm(2);
  g.TickStampOld = 777;
  rig.mask = testing::WalledArena();
  // Leaves a call in the off-screen copy, so that finding none later proves the fresh load wiped
  // it.
  rig.window.backBuffer.Ellipse(1, 1, 5, 5);
  rig.clock.now = 4242;
  // The order matters: the first draw picks the ring out of 2, the second the first angle out of
  // 360.
  rig.random.Push(1);
  rig.random.Push(0);

  g.NewRound();

  EXPECT_EQ(rig.random.requests, (std::vector<std::int32_t>{2, 360}));
  EXPECT_EQ(rig.window.backLoads, 1);
  EXPECT_TRUE(rig.window.backBuffer.calls.empty());
  EXPECT_TRUE(g.State().CollisionMap == rig.mask);
  EXPECT_EQ(rig.window.invalidations, 1);
  EXPECT_EQ(g.State().WormCount, 3);
  EXPECT_EQ(g.State().DeadCount, 0);
  EXPECT_EQ(g.State().Delay, 100);
  EXPECT_TRUE(g.State().RoundRunning);
  EXPECT_EQ(g.TickStamp, 4242u);
  // Only TickStamp takes the clock's time; the older stamp carries over from before the round.
  EXPECT_EQ(g.TickStampOld, 777u);
  for (int slot : {1, 3, 6}) {
    const TWorm& w = g.Worm(slot);
    EXPECT_TRUE(w.Alive && !w.Crashed && !w.TurnLeft && !w.TurnRight) << slot;
    // The count is refilled from the worm's own limit, from -2 to 50. The slot that is off has a
    // limit of 33 but keeps its count of 0.
    EXPECT_EQ(w.WanderCount, 50);
    EXPECT_EQ(w.RoundScore, 4);
    EXPECT_EQ(w.Total, 9);
  }
  EXPECT_EQ(off.X, 11);
  EXPECT_TRUE(off.Crashed);
  EXPECT_FALSE(off.Alive);
  EXPECT_EQ(off.WanderCount, 0);

  // What is drawn into the collision map from now on is an obstacle.
  CollisionBitmap map = g.State().CollisionMap;
  // No colour is set here, so white must already be the drawing colour of the map that the set-up
  // left behind.
  map.Ellipse(400, 300, 401, 301);
  EXPECT_EQ(map.Pixel(400, 300), clWhite);
}

// The two random draws of a round's set-up and the slots that are on. A layout draw of 1 means the
// inner ring, 0 the outer.
struct RingCase {
  std::int32_t layoutDraw, angleDraw;
  std::vector<int> active;
};

class Rings : public ::testing::TestWithParam<RingCase> {};

TEST_P(Rings, ActiveWormsSitEvenlyOnTheChosenRingInSlotOrder) {
  const RingCase c = GetParam();
  GameRig rig;
  for (int slot : c.active) rig.Place(slot, 0, 0, 0);
  rig.random.Push(c.layoutDraw);
  rig.random.Push(c.angleDraw);
  rig.game.NewRound();
  // The draw is divided by 2 pi and not reduced to one turn: 90 gives a heading of about 14.32
  // radians, which the worm keeps as it is.
  const double first = c.angleDraw / kTwoPi;  // degrees over a full turn, as radians
  const double spacing = kTwoPi / double(c.active.size());
  for (std::size_t i = 0; i < c.active.size(); ++i) {
    const TWorm& w = rig.game.Worm(c.active[i]);
    const double theta = first + double(i) * spacing;
    SCOPED_TRACE(::testing::Message() << "slot " << c.active[i]);
    EXPECT_NEAR(w.Heading, theta, 1e-12);
    if (c.layoutDraw == 1) {  // inner ring, facing out
      // Heading 0 points down the Y axis, since X goes with the sine and Y with the cosine. On the
      // inner ring it puts a worm at (400, 420), moving away from the centre at (400, 300).
      EXPECT_NEAR(w.X, 400 + 160 * std::sin(theta), 1e-9);
      EXPECT_NEAR(w.Y, 300 + 120 * std::cos(theta), 1e-9);
    } else {  // outer ring, facing in
      // The minus signs put the worm on the opposite side of the centre: heading 0 starts at (400,
      // 30) and moves down towards the middle.
      EXPECT_NEAR(w.X, 400 - 360 * std::sin(theta), 1e-9);
      EXPECT_NEAR(w.Y, 300 - 270 * std::cos(theta), 1e-9);
    }
  }
  // Compared exactly, since no spacing has been added to the first worm's heading; the others may
  // differ by rounding.
  EXPECT_EQ(rig.game.Worm(c.active[0]).Heading, first);
}

INSTANTIATE_TEST_SUITE_P(RoundSetUp, Rings,
                         ::testing::Values(RingCase{1, 0, {1}}, RingCase{0, 359, {2}},
                                           RingCase{1, 90, {1, 3, 6}}, RingCase{0, 90, {1, 3, 6}},
                                           RingCase{1, 200, {1, 2, 3, 4, 5, 6}},
                                           RingCase{0, 17, {1, 2, 3, 4, 5, 6}},
                                           RingCase{0, 45, {4, 5}}));

// With no worm on, there is no spacing to divide a full turn into, and the set-up must still
// finish and leave the positions at 0.
TEST(RoundSetUp, NoActiveSlotPlacesNothing) {
  GameRig rig;
  rig.random.Push(0);
  rig.random.Push(10);
  rig.game.NewRound();
  EXPECT_EQ(rig.game.State().WormCount, 0);
  for (const TWorm& w : rig.game.State().Worms) EXPECT_EQ(w.X, 0);
}

struct StartDelayCase {
  double factor;
  std::int32_t delay;
};

class StartDelay : public ::testing::TestWithParam<StartDelayCase> {};

// The factor has to be set before NewRound, which works the delay out. 0.125 gives 12.5, which
// goes to the even 12, and two thirds gives 66.67, so 67.
TEST_P(StartDelay, IsAHundredTimesTheFactorRoundedHalfToEven) {
  GameRig rig;
  rig.random.Push(0);
  rig.random.Push(0);
  rig.game.SetSpeedFactor(GetParam().factor);
  rig.game.NewRound();
  EXPECT_EQ(rig.game.State().Delay, GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(
    RoundSetUp, StartDelay,
    ::testing::Values(StartDelayCase{8, 800}, StartDelayCase{4, 400}, StartDelayCase{2, 200},
                      StartDelayCase{1.5, 150}, StartDelayCase{1.25, 125},
                      StartDelayCase{1.0, 100}, StartDelayCase{0.8, 80},
                      StartDelayCase{2.0 / 3.0, 67}, StartDelayCase{0.5, 50},
                      StartDelayCase{0.25, 25}, StartDelayCase{0.125, 12}));

TEST(Tick, AllWormsStepBeforeAnyIsDrawn) {
  GameRig rig;
  auto& g = rig.game;
  // The round is set running by hand, because NewRound would move the worms onto a ring and spoil
  // the chosen positions.
  testing::EditState(g, [&](TGameState& s) {
    s.RoundRunning = true;
    s.Delay = 100;
    s.WormCount = 2;
  });
  // Worm 2 steps to (103, 103) and looks at (100, 103), where worm 1's dot
  // of this very tick will land: not there yet when worm 2 looks.
  rig.Place(1, 100, 100, 0);
  // At minus a quarter turn the sine is -1, so a step of 3 takes X from 106 to 103 and leaves Y
  // alone.
  rig.Place(2, 106, 103, -std::numbers::pi / 2);
  const TWorm& w1 = g.Worm(1);
  const TWorm& w2 = g.Worm(2);
  rig.clock.now = 50;
  EXPECT_FALSE(g.RunTick().RoundEnded);
  EXPECT_TRUE(w1.Alive);
  EXPECT_TRUE(w2.Alive);
  // Worm 1's dot did land on the pixel worm 2 had looked at, so worm 2 lives only because the
  // drawing came after both steps.
  EXPECT_EQ(g.State().CollisionMap.Pixel(100, 103), clWhite);
  // Drawn in slot order.
  ASSERT_EQ(rig.window.window.calls.size(), 2u);
  EXPECT_EQ(rig.window.window.calls[0].pen, w1.Color);
  EXPECT_EQ(rig.window.window.calls[1].pen, w2.Color);
  EXPECT_EQ(g.TickStamp, 50u);
}

TEST(RoundEnd, ASingleWormEndsItsRoundAfterOneTickAndScoresOne) {
  GameRig rig;
  // Place only switches the slot on here: NewRound then moves the worm to the inner ring.
  rig.Place(3, 400, 300, 0);
  rig.random.Push(1);
  rig.random.Push(0);
  rig.game.NewRound();
  const TTickEvents events = rig.game.RunTick();
  EXPECT_TRUE(events.RoundEnded);
  // The worm did not crash, so it is reported among the survivors and not as out, though it ends
  // up no longer alive.
  EXPECT_TRUE(events.Out.empty());
  EXPECT_EQ(events.Survivors, (std::vector<TScored>{{3, 1}}));
  const TWorm& w = rig.game.Worm(3);
  EXPECT_FALSE(w.Alive);
  EXPECT_EQ(w.RoundScore, 1);
  EXPECT_EQ(w.Total, 1);
  EXPECT_FALSE(rig.game.State().RoundRunning);
  EXPECT_EQ(rig.game.State().Ranking[0].Slot, 3);
  EXPECT_EQ(rig.game.State().Ranking[0].Total, 1);
  EXPECT_FALSE(rig.game.TickDue());
}

// Three worms: slot 4 went out first; slots 1 and 2 meet head on.
struct LastTwoRig : GameRig {
  LastTwoRig() {
    // DeadCount is 1 from the start to match slot 4, which is marked dead below without going
    // through the drawing that would count it.
    testing::EditState(game, [&](TGameState& s) {
      s.RoundRunning = true;
      s.Delay = 50;
      s.WormCount = 3;
      s.DeadCount = 1;
    });
    Place(4, 600, 300, 0);
    EditWorm(4, [](TWorm& w4) {
      w4.Alive = false;
      w4.RoundScore = 0;
    });
    Place(1, 100, 100, 0);                  // to (100, 103)
    // Half a turn makes the cosine -1, so Y falls from 106 to 103, next to where worm 1 arrives.
    Place(2, 101, 106, std::numbers::pi);  // to (101, 103)
  }
};

TEST(RoundEnd, TheLastTwoOutTogetherScoreAlikeAndNobodySurvives) {
  LastTwoRig rig;
  const TTickEvents events = rig.game.RunTick();
  EXPECT_TRUE(events.RoundEnded);
  EXPECT_FALSE(events.Abandoned);
  // One worm was out before this tick, and each of the two gets 1 for it. The second gains nothing
  // from the first going out in the same tick.
  EXPECT_EQ(events.Out, (std::vector<TScored>{{1, 1}, {2, 1}}));
  EXPECT_TRUE(events.Survivors.empty());
  for (int slot : {1, 2}) {
    const TWorm& w = rig.game.Worm(slot);
    EXPECT_FALSE(w.Alive);
    EXPECT_EQ(w.RoundScore, 1) << slot;
    EXPECT_EQ(w.Total, 1) << slot;
  }
  EXPECT_EQ(rig.game.Worm(4).Total, 0);
  EXPECT_EQ(rig.game.State().DeadCount, 3);
  EXPECT_FALSE(rig.game.State().RoundRunning);
}

TEST(RoundEnd, AfterAnAbortTheNextTickStillRunsInFull) {
  GameRig rig;
  auto& g = rig.game;
  rig.Place(1, 100, 100, 0);
  rig.Place(2, 300, 100, 0);
  rig.Place(5, 500, 100, 0);
  rig.random.Push(1);
  rig.random.Push(0);
  g.NewRound();
  // Put worm 5 in front of a wall pixel for the next tick.
  const TWorm& w5 = g.Worm(5);
  // A step of 3 and a look 3 further on make 6 pixels. This has to follow NewRound, which both
  // places the worm and replaces the map. The block painted around the pixel leaves room for
  // rounding.
  const int aheadX = int(std::nearbyint(w5.X + std::sin(w5.Heading) * 6));
  const int aheadY = int(std::nearbyint(w5.Y + std::cos(w5.Heading) * 6));
  rig.Edit([&](TGameState& s) {
    testing::PaintWhiteRect(s.CollisionMap, aheadX - 1, aheadY - 1, aheadX + 1, aheadY + 1);
  });
  // Copied as a number, since the worm itself changes. Worm 1 is first on the ring with heading 0,
  // so its whole step shows in Y.
  const double y1 = g.Worm(1).Y;
  g.AbandonRound();  // the player confirmed the abort

  const TTickEvents events = g.RunTick();
  EXPECT_TRUE(events.RoundEnded);
  EXPECT_TRUE(events.Abandoned);
  // Worm 5 crashes within the tick and still gets 3, as much as the two survivors and as many as
  // there are worms in the round.
  EXPECT_EQ(events.Out, (std::vector<TScored>{{5, 3}}));
  EXPECT_EQ(events.Survivors, (std::vector<TScored>{{1, 3}, {2, 3}}));
  // One tick takes the delay from 100 to 98, so the ramp ran although the round was already given
  // up.
  EXPECT_EQ(g.State().Delay, 98);  // ramped, with no worm left
  EXPECT_NE(g.Worm(1).Y, y1);  // stepped
  for (int slot : {1, 2, 5}) {
    EXPECT_EQ(g.Worm(slot).RoundScore, 3) << slot;
    EXPECT_EQ(g.Worm(slot).Total, 3) << slot;
    EXPECT_FALSE(g.Worm(slot).Alive);
  }
  EXPECT_EQ(g.State().DeadCount, 3);
  EXPECT_EQ(rig.window.window.calls.size(), 4u);  // three heads and one crash mark
}

// The round's end goes by Alive and does not ask whether the slot is on, so slot 6 scores like a
// survivor and is then marked dead.
TEST(RoundEnd, ASlotThatIsOffStillCarriesAliveFromItsConstruction) {
  GameRig rig;
  rig.Edit([&](TGameState& s) { testing::SlotWorm(s, 6).Alive = true; });  // as constructed; never set up since
  rig.Place(1, 400, 300, 0);
  rig.Edit([&](TGameState& s) {
    s.WormCount = 1;
    s.RoundRunning = true;
  });
  rig.game.EndRound();
  EXPECT_EQ(rig.game.Worm(6).RoundScore, 1);
  EXPECT_EQ(rig.game.Worm(6).Total, 1);
  EXPECT_FALSE(rig.game.Worm(6).Alive);
}

// The totals are listed by slot, starting with slot 1; the slots are listed by place, the winner
// first.
struct RankingCase {
  std::array<std::int32_t, 6> totals;
  std::array<int, 6> slots;
};

class Ranking : public ::testing::TestWithParam<RankingCase> {};

// For totals 3, 5, 3, 0, 5, -1, slots 2 and 5 lead with 5 each, then 1 and 3 with 3, then 4, and 6
// last with its negative total. Ties keep the lower slot first.
TEST_P(Ranking, HighestFirstAndEqualTotalsInSlotOrder) {
  const RankingCase c = GetParam();
  GameRig rig;
  rig.Edit([&](TGameState& s) {
    for (int slot = 1; slot <= 6; ++slot) testing::SlotWorm(s, slot).Total = c.totals[std::size_t(slot - 1)];
  });
  rig.game.SortRanking();
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(rig.game.State().Ranking[i].Slot, c.slots[i]) << "place " << i + 1;
    // Each entry must carry its own slot's total, which catches a sort that moves the slots and
    // totals apart.
    EXPECT_EQ(rig.game.State().Ranking[i].Total, c.totals[std::size_t(c.slots[i] - 1)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RoundEnd, Ranking,
    ::testing::Values(RankingCase{{0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}},
                      RankingCase{{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}},
                      RankingCase{{3, 5, 3, 0, 5, -1}, {2, 5, 1, 3, 4, 6}},
                      RankingCase{{-2, -1, 7, 7, 0, 7}, {3, 4, 6, 5, 2, 1}},
                      RankingCase{{4, 4, 9, 4, 4, 4}, {3, 1, 2, 4, 5, 6}}));

}  // namespace
}  // namespace vlnovec
