// The rollback's bookkeeping against a small game whose state is the list
// of turns its ticks ran with: whatever came late and in whatever order,
// the game must end where one run with every turn known from the start ends.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "net/Rollback.h"

namespace vlnovec::net {
namespace {

class ListGame final : public IRollbackGame {
 public:
  void Save(std::size_t place, std::uint32_t tick) override { kept[place] = {tick, ran}; }
  void Restore(std::size_t place) override {
    ASSERT_TRUE(kept.count(place));
    ran = kept[place].second;
    ++restores;
  }
  bool Step(std::uint32_t tick, TurnFrame turns) override {
    EXPECT_EQ(tick, ran.size() + 1) << "ticks run in order from the state restored";
    ran.push_back(turns);
    ++steps;
    // Slot 1 holding both keys ends the round.
    return SlotTurns(turns, 1) == 3;
  }

  std::vector<TurnFrame> ran;
  std::map<std::size_t, std::pair<std::uint32_t, std::vector<TurnFrame>>> kept;
  int restores = 0;
  int steps = 0;
};

constexpr std::uint8_t kPersons = 0b011;  // slots 1 and 2 wait for turns

TEST(Rollback, ALateTurnReplaysFromBeforeItsTickAndEndsAsIfKnownAllAlong) {
  ListGame game;
  Rollback rollback(game);
  rollback.Start(kPersons);
  for (int i = 0; i < 20; ++i) {
    rollback.SetOwn(1, i >= 10 ? kTurnLeft : 0);
    rollback.Advance();
  }
  EXPECT_EQ(rollback.Confirmed(), 0u);  // slot 2 has told nothing yet
  // Slot 2 went right at tick 7 and was still so at tick 12.
  const std::vector<TurnChange> changes = {{7, 2, kTurnRight}};
  rollback.Take(2, 0, 12, changes);
  EXPECT_EQ(rollback.Settle(), 20u - 4u) << "back to the state kept after tick 4";
  EXPECT_EQ(rollback.Confirmed(), 12u);
  ASSERT_EQ(game.ran.size(), 20u);
  for (std::uint32_t t = 1; t <= 20; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(SlotTurns(game.ran[t - 1], 1), t > 10 ? kTurnLeft : 0);
    // Beyond what is known, slot 2 goes on as it last went.
    EXPECT_EQ(SlotTurns(game.ran[t - 1], 2), t >= 7 ? kTurnRight : 0);
  }
  // The same news again changes nothing.
  rollback.Take(2, 0, 12, changes);
  EXPECT_EQ(rollback.Settle(), 0u);
}

TEST(Rollback, AGuessThatHeldReplaysNothing) {
  ListGame game;
  Rollback rollback(game);
  rollback.Start(0b010);
  rollback.Take(2, 0, 3, std::vector<TurnChange>{{2, 2, kTurnLeft}});
  for (int i = 0; i < 10; ++i) rollback.Advance();
  rollback.Take(2, 3, 10, {});
  EXPECT_EQ(rollback.Settle(), 0u);
  EXPECT_EQ(game.restores, 0);
  EXPECT_EQ(rollback.Confirmed(), 10u);
}

TEST(Rollback, RunsNoFurtherAheadOfTheKnownTurnsThanItKeepsStatesFor) {
  ListGame game;
  Rollback rollback(game);
  rollback.Start(kPersons);
  while (rollback.CanAdvance()) rollback.Advance();
  EXPECT_EQ(rollback.Tick(), Rollback::kMostAhead);
  // The turns of tick 1 arrive at last, different: the oldest state kept
  // is still there.
  rollback.Take(2, 0, 1, std::vector<TurnChange>{{1, 2, kTurnLeft}});
  rollback.Take(1, 0, 1, {});
  EXPECT_EQ(rollback.Settle(), Rollback::kMostAhead);
  EXPECT_EQ(SlotTurns(game.ran.back(), 2), kTurnLeft);
  EXPECT_TRUE(rollback.CanAdvance());
}

TEST(Rollback, AnEndOnAGuessIsNotSettledAndIsTakenBackWhenTheTurnsSayOtherwise) {
  ListGame game;
  Rollback rollback(game);
  rollback.Start(kPersons);
  rollback.Take(1, 0, 5, std::vector<TurnChange>{{5, 1, 3}});
  for (int i = 0; i < 5; ++i) rollback.Advance();
  EXPECT_TRUE(rollback.Ended());
  EXPECT_FALSE(rollback.ConfirmedEnd()) << "slot 2's turns are not known";
  EXPECT_FALSE(rollback.CanAdvance());

  // Slot 1's own machine took it back: it let go at tick 5 after all.
  rollback.Take(1, 0, 6, std::vector<TurnChange>{});
  rollback.Take(2, 0, 6, {});
  rollback.Settle();
  EXPECT_FALSE(rollback.Ended());
  EXPECT_EQ(rollback.Tick(), 5u);
  rollback.Advance();
  EXPECT_EQ(rollback.Tick(), 6u);
  EXPECT_FALSE(rollback.Ended());

  rollback.Take(1, 6, 7, std::vector<TurnChange>{{7, 1, 3}});
  rollback.Take(2, 6, 7, {});
  rollback.Advance();
  EXPECT_TRUE(rollback.ConfirmedEnd());
}

TEST(Rollback, OurTurnsOfTicksRunBeforeAnEndOnAGuessStayAsTheyWereTold) {
  ListGame game;
  Rollback rollback(game);
  rollback.Start(kPersons);  // slot 2 is ours
  for (std::uint32_t t = 1; t <= 10; ++t) {
    rollback.SetOwn(2, t >= 6 ? kTurnRight : 0);
    rollback.Advance();
  }
  const std::vector<TurnChange> told = rollback.ChangesAfter(2, 0);
  ASSERT_EQ(told, (std::vector<TurnChange>{{6, 2, kTurnRight}}));

  // Slot 1 said it held both keys at tick 5, which ends the round there; then
  // that it let go after all. Ticks 6 to 10 run again while our person
  // holds the other key now: those ticks keep the turns already told.
  rollback.Take(1, 0, 5, std::vector<TurnChange>{{5, 1, 3}});
  rollback.Settle();
  ASSERT_TRUE(rollback.Ended());
  rollback.Take(1, 0, 12, {});
  rollback.Settle();
  ASSERT_EQ(rollback.Tick(), 5u);
  for (std::uint32_t t = 6; t <= 11; ++t) {
    rollback.SetOwn(2, kTurnLeft);
    rollback.Advance();
  }
  EXPECT_EQ(rollback.ChangesAfter(2, 0), (std::vector<TurnChange>{{6, 2, kTurnRight}, {11, 2, kTurnLeft}}));
  for (std::uint32_t t = 6; t <= 10; ++t) EXPECT_EQ(SlotTurns(game.ran[t - 1], 2), kTurnRight) << t;
}

TEST(Rollback, TheHostsLastWordOnARoundBrokenOffStandsAgainstTurnsThatComeAfterIt) {
  ListGame game;
  Rollback rollback(game);
  rollback.Start(kPersons);  // slot 1 is ours
  for (int i = 0; i < 6; ++i) {
    rollback.SetOwn(1, 0);
    rollback.Advance();
  }
  rollback.DecideThrough(7);
  // Slot 2's machine turned at tick 5, but told of it only after the word:
  // what every machine was told stays, for ticks 8 on the news counts.
  rollback.Take(2, 0, 9, std::vector<TurnChange>{{5, 2, kTurnLeft}});
  EXPECT_EQ(rollback.Settle(), 0u);
  EXPECT_EQ(rollback.ChangesAfter(2, 0), (std::vector<TurnChange>{{8, 2, kTurnLeft}}));
  rollback.Advance();
  EXPECT_EQ(SlotTurns(game.ran.back(), 2), 0) << "tick 7 as decided";
}

TEST(Rollback, TurnsArrivingLateAndOutOfOrderEndWhereKnownTurnsWouldHaveLed) {
  // A fixed script: each slot's true turns, and the ticks at which its
  // messages (changes since what the other side had) arrive.
  std::mt19937 script(7);
  constexpr std::uint32_t kTicks = 300;
  std::array<std::vector<std::uint8_t>, 3> truth;
  for (auto& turns : truth) {
    turns.assign(kTicks + 1, 0);
    for (std::uint32_t t = 1; t <= kTicks; ++t) turns[t] = script() % 7 == 0 ? std::uint8_t(script() % 3) : turns[t - 1];
  }
  ListGame straight;
  {
    Rollback all(straight);
    all.Start(0b111);
    for (std::uint32_t t = 1; t <= kTicks; ++t)
      for (int slot = 1; slot <= 3; ++slot) all.Take(slot, t - 1, t, std::vector<TurnChange>{{t, std::uint8_t(slot), truth[std::size_t(slot - 1)][t]}});
    for (std::uint32_t t = 1; t <= kTicks; ++t) all.Advance();
  }

  // Slot 1 is ours; slots 2 and 3 are told of in bursts that lag by up to
  // 40 ticks, some sent twice, the older after the newer.
  ListGame game;
  Rollback rollback(game);
  Rollback sender2(game), sender3(game);  // only their ChangesAfter is used
  ListGame unused2, unused3;
  Rollback far2(unused2), far3(unused3);
  far2.Start(0b010);
  far3.Start(0b100);
  rollback.Start(0b111);
  std::uint32_t told2 = 0, told3 = 0;
  for (std::uint32_t t = 1; t <= kTicks; ++t) {
    far2.SetOwn(2, truth[1][t]);
    far2.Advance();
    far3.SetOwn(3, truth[2][t]);
    far3.Advance();
    rollback.SetOwn(1, truth[0][t]);
    rollback.Advance();
    if (t % 9 == 0 && t > 40) {
      const std::uint32_t through = t - 40 + script() % 30;
      rollback.Take(2, told2, through, far2.ChangesAfter(2, told2));
      rollback.Take(2, told2 / 2, told2, far2.ChangesAfter(2, told2 / 2));  // an old one, late
      told2 = std::max(told2, through);
      rollback.Settle();
    }
    if (t % 13 == 0) {
      rollback.Take(3, told3, t - 1, far3.ChangesAfter(3, told3));
      told3 = t - 1;
      rollback.Settle();
    }
  }
  rollback.Take(2, told2, kTicks, far2.ChangesAfter(2, told2));
  rollback.Take(3, told3, kTicks, far3.ChangesAfter(3, told3));
  rollback.Settle();
  EXPECT_EQ(rollback.Confirmed(), kTicks);
  EXPECT_EQ(game.ran, straight.ran);
}

}  // namespace
}  // namespace vlnovec::net
