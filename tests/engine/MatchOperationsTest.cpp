// What the window, the host, the guest and the simulator ask of the match:
// its start, the next round, a worm put out, and the turn keys.
#include <gtest/gtest.h>

#include "support/GameRig.h"

namespace vlnovec {
namespace {

using testing::GameRig;

TEST(MatchOperations, AMatchStartsAtRoundOneWithTotalsClearedAndCountsOn) {
  GameRig rig;
  auto& g = rig.game;
  rig.Place(1, 0, 0, 0);
  rig.Place(4, 0, 0, 0);
  rig.Edit([](TGameState& s) {
    testing::SlotWorm(s, 1).Total = 7;
    testing::SlotWorm(s, 4).Total = 3;
    testing::SlotWorm(s, 2).Total = 5;  // off, but cleared all the same
    s.RoundNo = 6;
  });
  for (int draw : {0, 0, 1, 90}) rig.random.Push(draw);

  g.StartMatch();
  EXPECT_EQ(g.State().RoundNo, 1);
  for (const TWorm& w : g.State().Worms) EXPECT_EQ(w.Total, 0);
  EXPECT_TRUE(g.State().RoundRunning);
  EXPECT_EQ(g.State().WormCount, 2);

  testing::EditState(g, [&](TGameState& s) {
    s.RoundRunning = false;  // as the round's end leaves it
    testing::SlotWorm(s, 1).Total = 2;
  });
  g.NextRound();
  EXPECT_EQ(g.State().RoundNo, 2);
  EXPECT_EQ(g.Worm(1).Total, 2);
  EXPECT_TRUE(g.State().RoundRunning);
  EXPECT_EQ(rig.window.backLoads, 2);
}

// Slots 1 to 3 on, far apart, in round 1 of a match.
void StartThreeApart(GameRig& rig) {
  rig.Place(1, 100, 100, 0);
  rig.Place(2, 300, 100, 0);
  rig.Place(3, 500, 100, 0);
  for (int draw : {1, 0}) rig.random.Push(draw);
  rig.game.StartMatch();
}

TEST(MatchOperations, AWormPutOutIsScoredAtTheNextTickOnlyInARunningRound) {
  GameRig rig;
  auto& g = rig.game;
  StartThreeApart(rig);
  g.PutOut(2);
  g.PutOut(2);  // once is enough
  g.PutOut(5);  // off: nothing to put out
  EXPECT_FALSE(g.Worm(5).Crashed);

  const TTickEvents events = g.RunTick();
  EXPECT_EQ(events.Out, (std::vector<TScored>{{2, 0}}));
  EXPECT_FALSE(events.RoundEnded);
  EXPECT_EQ(g.State().DeadCount, 1);

  // Between rounds a worm that is gone stays as the round left it.
  testing::EditState(g, [&](TGameState& s) {
    s.RoundRunning = false;
    testing::SlotWorm(s, 1).Alive = true;
  });
  g.PutOut(1);
  EXPECT_FALSE(g.Worm(1).Crashed);
}

TEST(MatchOperations, TurnKeysSteerTheSlotsThatHaveThemAndCodeZeroSteersNothing) {
  GameRig rig;
  auto& g = rig.game;
  for (int slot = 1; slot <= 3; ++slot) rig.Place(slot, 0, 0, 0);
  g.SetKey(1, true, 37);
  g.SetKey(1, false, 39);
  g.SetKey(2, true, 39);  // two players may share a key
  g.SetKey(2, false, 0);
  g.SetKey(3, true, 0);
  g.SetKey(3, false, 0);

  g.PressKey(0, true);
  for (const TWorm& w : g.State().Worms) EXPECT_FALSE(w.TurnLeft || w.TurnRight);
  g.PressKey(39, true);
  EXPECT_TRUE(g.Worm(1).TurnRight && !g.Worm(1).TurnLeft);
  EXPECT_TRUE(g.Worm(2).TurnLeft && !g.Worm(2).TurnRight);
  g.PressKey(37, true);
  g.PressKey(39, false);
  EXPECT_TRUE(g.Worm(1).TurnLeft && !g.Worm(1).TurnRight);
  EXPECT_FALSE(g.Worm(2).TurnLeft);

  // A new player in the slot does not inherit what the last one held.
  g.SetPlayer(1, {"Host", 65, 66, true, true});
  EXPECT_FALSE(g.Worm(1).TurnLeft);
  EXPECT_EQ(g.Worm(1).KeyLeft, 65);
}

TEST(MatchOperations, AnOutcomeFromAnotherMachineStandsAndSaysWhetherOursAgreed) {
  GameRig rig;
  auto& g = rig.game;
  StartThreeApart(rig);
  g.PutOut(2);
  g.PutOut(3);
  ASSERT_TRUE(g.RunTick().RoundEnded);
  const TRoundOutcome ours = OutcomeOf(g.State());
  EXPECT_EQ(ours.Ranking[0], 1);

  TRoundOutcome theirs = ours;
  theirs.RoundNo = 4;
  theirs.RoundCount = 9;
  theirs.Ranking = {3, 1, 2, 4, 5, 6};
  theirs.Scores[2] = {true, 5, 2};
  theirs.Scores[3] = {true, 0, 0};  // a slot that joined over there
  struct Case {
    const char* name;
    TRoundOutcome outcome;
    bool agrees;
    std::array<std::int32_t, kSlotCount> rankedSlots;
  };
  TRoundOutcome unranked = theirs;
  unranked.Ranking = {3, 3, 2, 4, 5, 6};
  const std::vector<Case> cases = {
      {"the same standings", ours, true, {1, 2, 3, 4, 5, 6}},
      {"other standings", theirs, false, {3, 1, 2, 4, 5, 6}},
      {"a ranking that misses a slot", unranked, false, {3, 1, 2, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRig again;
    again.game.Restore(g.State());
    EXPECT_EQ(again.game.TakeOutcome(c.outcome), c.agrees);
    const TGameState& state = again.game.State();
    EXPECT_FALSE(state.RoundRunning);
    EXPECT_EQ(state.RoundNo, c.outcome.RoundNo);
    EXPECT_EQ(state.RoundCount, c.outcome.RoundCount);
    EXPECT_EQ(state.DeadCount, c.outcome.WormCount);
    for (int i = 0; i < kSlotCount; ++i) {
      const auto index = std::size_t(i);
      EXPECT_EQ(state.Ranking[index].Slot, c.rankedSlots[index]);
      EXPECT_EQ(state.Ranking[index].Total, c.outcome.Scores[std::size_t(c.rankedSlots[index] - 1)].Total);
      const TWorm& worm = state.Worms[index];
      EXPECT_EQ((TSlotScore{worm.Active, worm.Total, worm.RoundScore}), c.outcome.Scores[index]);
    }
  }
}
}  // namespace
}  // namespace vlnovec
