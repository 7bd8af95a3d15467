// The real rules stepped by the rollback: a round whose persons' turns come
// late, again and out of order, gone back over and run forward again and
// again, computers steering on every restored state, must pass through the
// very states of the same round run with every turn known from the start.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/ArenaMask.h"
#include "net/Rollback.h"
#include "net/SharedGame.h"

namespace vlnovec::net {
namespace {

constexpr int kOwn = 1;   // this machine's person
constexpr int kLate = 2;  // another machine's person, whose turns come late
constexpr std::uint8_t kPersons = 0b011;
constexpr std::uint32_t kMostTicks = 1200;

std::uint8_t TurnsOf(int slot, std::uint32_t tick) {
  if (slot == kOwn) return (tick / 9) % 4 == 1 ? kTurnLeft : (tick / 13) % 5 == 2 ? kTurnRight : 0;
  return (tick / 7) % 5 == 3 ? kTurnRight : (tick / 17) % 3 == 1 ? kTurnLeft : 0;
}

SharedSetup TwoPersonsTwoComputers() {
  SharedSetup setup;
  for (int slot = 1; slot <= 4; ++slot) setup.Slots[std::size_t(slot - 1)] = {true, slot <= 2, false, "W", 0};
  setup.ProbeLength = {40, 40, 35, 55, 0, 0};
  return setup;
}

struct Round {
  explicit Round(const CollisionBitmap& mask) : game(mask), timeline(game) {
    game.StartMatch(TwoPersonsTwoComputers());
    game.StartRound(1, 20240611, 0b1111);
    timeline.Start(kPersons);
  }
  SharedGame game;
  Rollback timeline;
};

// The late slot's turns after `after` through `through`, as a machine sends them.
std::vector<TurnChange> ChangesOf(std::uint32_t after, std::uint32_t through) {
  std::vector<TurnChange> changes;
  std::uint8_t turns = after == 0 ? 0 : TurnsOf(kLate, after);
  for (std::uint32_t t = after + 1; t <= through; ++t) {
    if (TurnsOf(kLate, t) != turns) changes.push_back({t, std::uint8_t(kLate), TurnsOf(kLate, t)});
    turns = TurnsOf(kLate, t);
  }
  return changes;
}

TEST(SharedGame, TurnsThatComeLateLeadThroughTheSameStatesAsTurnsKnownAllAlong) {
  const CollisionBitmap mask = LoadArenaMask();

  Round known(mask);
  std::map<std::uint32_t, std::uint32_t> checks;  // by kept tick
  while (!known.timeline.Ended() && known.timeline.Tick() < kMostTicks) {
    const std::uint32_t tick = known.timeline.Tick() + 1;
    known.timeline.SetOwn(kOwn, TurnsOf(kOwn, tick));
    known.timeline.SetOwn(kLate, TurnsOf(kLate, tick));
    known.timeline.Advance();
    if (tick % Rollback::kStateStride == 0) checks[tick] = known.game.Checksum(Rollback::PlaceOf(tick));
  }
  const std::uint32_t last = known.timeline.Tick();
  ASSERT_GT(last, 200u) << "a round long enough to go back in often";

  Round late(mask);
  std::uint32_t delivered = 0, compared = 0;
  int replays = 0;
  for (std::uint32_t pass = 0; late.timeline.Confirmed() < last || late.timeline.Tick() < last; ++pass) {
    ASSERT_LT(pass, 10 * kMostTicks) << "the late round got stuck at tick " << late.timeline.Tick();
    const std::uint32_t tick = late.timeline.Tick();
    // A round ended on a guess waits for the turns that decide it.
    if (tick < last && late.timeline.CanAdvance()) {
      late.timeline.SetOwn(kOwn, TurnsOf(kOwn, tick + 1));
      late.timeline.Advance();
    }
    // Every few passes the other machine's turns, 3 to 13 ticks behind;
    // now and then an older message again, after a newer one.
    if (pass % 3 == 0 || tick >= last || !late.timeline.CanAdvance()) {
      const std::uint32_t lag = tick >= last || !late.timeline.CanAdvance() ? 0 : 3 + pass % 11;
      const std::uint32_t through = std::min(last, tick > lag ? tick - lag : 0);
      if (through > delivered) {
        late.timeline.Take(kLate, delivered, through, ChangesOf(delivered, through));
        if (pass % 4 == 0 && delivered > 8) {
          const std::uint32_t older = delivered - 8;
          late.timeline.Take(kLate, older, delivered, ChangesOf(older, delivered));
        }
        delivered = through;
      }
    }
    replays += late.timeline.Settle() != 0;
    const std::uint32_t settled = std::min(late.timeline.Confirmed(), late.timeline.Tick());
    for (std::uint32_t t = compared + Rollback::kStateStride; t <= settled; t += Rollback::kStateStride) {
      ASSERT_EQ(late.game.Checksum(Rollback::PlaceOf(t)), checks.at(t)) << "the state after tick " << t;
      compared = t;
    }
  }
  EXPECT_GT(replays, 20);
  EXPECT_EQ(late.timeline.Tick(), last);
  EXPECT_EQ(late.timeline.Ended(), known.timeline.Ended());
  EXPECT_EQ(late.game.Stamps(), known.game.Stamps());
  EXPECT_EQ(late.game.Game().State().Generator.State(), known.game.Game().State().Generator.State());
}

}  // namespace
}  // namespace vlnovec::net
