// The state as a value: saved, run on, restored and run again, or taken
// over by another game, it plays the same ticks; the rules alone touch no
// seam, and a round's stamps redraw its picture.
#include <gtest/gtest.h>

#include <vector>

#include "engine/TGame.h"
#include "support/GameRig.h"
#include "support/Arenas.h"
#include "support/Fakes.h"

namespace vlnovec {
namespace {

using testing::FakeClock;
using testing::FakeWindow;
using testing::RecordingCrashSound;
using testing::RecordingSurface;

constexpr int kTicks = 50;

// Four computers and a person whose keys change now and then, in a walled
// arena, from a seeded generator: the wanderers draw from it as they go.
struct SeededRig {
  explicit SeededRig(std::uint32_t seed) : game(window, clock, sound, mask, seed) {
    game.BuildPlayers(DefaultSlotSettings());
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      game.SetActive(slot, slot <= 5);
      game.SetHuman(slot, slot == 1);
    }
    game.SoundPresent = true;
    game.StartMatch();
  }

  // The person's keys as a player might press them, by tick number.
  void Steer(int tick) {
    game.SetTurns(1, tick % 17 < 6, tick % 23 > 19);
  }

  std::vector<TTickEvents> Run(int from, int count) {
    std::vector<TTickEvents> events;
    for (int tick = from; tick < from + count; ++tick) {
      Steer(tick);
      events.push_back(game.Step());
    }
    return events;
  }

  FakeWindow window;
  FakeClock clock;
  RecordingCrashSound sound;
  CollisionBitmap mask = testing::WalledArena();
  TGame game;
};

// Far enough into a round for trails; the next 50 ticks hold wanderings.
constexpr int kWarmUp = 20;

TEST(GameState, RestoredItRunsTheSameTicksAgain) {
  SeededRig rig(7);
  rig.Run(0, kWarmUp);
  ASSERT_TRUE(rig.game.State().RoundRunning);
  const TGameState saved = rig.game.State();

  const std::vector<TTickEvents> first = rig.Run(kWarmUp, kTicks);
  const TGameState after = rig.game.State();
  // The ticks drew from the generator, so its place matters too.
  ASSERT_FALSE(after.Generator == saved.Generator);

  rig.game.Restore(saved);
  EXPECT_TRUE(rig.game.State() == saved);
  const std::vector<TTickEvents> again = rig.Run(kWarmUp, kTicks);
  EXPECT_EQ(again, first);
  // Every field, the generator's place and the collision map included.
  EXPECT_TRUE(rig.game.State() == after);
  EXPECT_TRUE(rig.game.State().Generator == after.Generator);
  EXPECT_TRUE(rig.game.State().CollisionMap == after.CollisionMap);
  EXPECT_EQ(rig.game.State().Worms, after.Worms);
}

TEST(GameState, AnotherGameThatTakesTheValueOverPlaysOnAlike) {
  SeededRig host(7);
  host.Run(0, kWarmUp);
  SeededRig guest(99);  // its own seed, its own start: all of it is replaced
  guest.game.Restore(host.game.State());
  EXPECT_EQ(guest.Run(kWarmUp, kTicks), host.Run(kWarmUp, kTicks));
  EXPECT_TRUE(guest.game.State() == host.game.State());
}

// At a match's start the players, their reaches and a round's seed are the
// whole state; later the wanderers' counts carry over from round to round.
TEST(GameState, FromTheSamePlayersReachesAndSeedEveryMachineStartsTheSameMatch) {
  SeededRig host(7);
  SeededRig guest(99);  // other reaches, another first round
  for (int slot = 1; slot <= kSlotCount; ++slot)
    guest.game.SetProbeLength(slot, host.game.Worm(slot).ProbeLength);
  for (SeededRig* rig : {&host, &guest}) {
    rig->game.ClearTotals();
    rig->game.StartRound(2, 1234);
  }
  EXPECT_TRUE(guest.game.State() == host.game.State());
  EXPECT_EQ(guest.Run(0, kTicks), host.Run(0, kTicks));
}

TEST(GameState, TheTurnsDecideTheTicksAfterARestore) {
  // A restore is only worth its while if the input then counts: a rollback
  // replays the same ticks with the real turns.
  SeededRig rig(7);
  rig.Run(0, kWarmUp);
  const TGameState saved = rig.game.State();
  const std::vector<TTickEvents> steered = rig.Run(kWarmUp, kTicks);
  rig.game.Restore(saved);
  std::vector<TTickEvents> straight;
  for (int tick = 0; tick < kTicks; ++tick) {
    rig.game.SetTurns(1, false, false);
    straight.push_back(rig.game.Step());
  }
  EXPECT_NE(straight, steered);
}

TEST(GameState, TheRulesAloneTouchNoSeam) {
  SeededRig rig(7);
  rig.clock.now = 5000;
  const std::uint32_t stamp = rig.game.TickStamp;
  const auto before = rig.window.window.calls.size();
  bool crashed = false;
  for (int tick = 0; tick < 2000 && rig.game.State().RoundRunning; ++tick) crashed |= !rig.game.Step().Out.empty();
  ASSERT_TRUE(crashed);
  EXPECT_EQ(rig.window.window.calls.size(), before);
  EXPECT_TRUE(rig.window.backBuffer.calls.empty());
  EXPECT_EQ(rig.sound.log, "");
  EXPECT_EQ(rig.game.TickStamp, stamp);
}

TEST(GameState, TheRoundsStampsRedrawItsPicture) {
  SeededRig rig(7);
  while (rig.game.State().RoundRunning) rig.game.RunTick();
  RecordingSurface redrawn;
  DrawStamps(redrawn, rig.game.State().RoundStamps);
  // The off-screen copy was loaded fresh at the round's start.
  EXPECT_EQ(redrawn.calls, rig.window.backBuffer.calls);
  // One crash sound for every crash mark shown.
  std::string sounds;
  for (const TStamp& s : rig.game.State().RoundStamps)
    if (s.Crash) sounds += "SRP";
  EXPECT_FALSE(sounds.empty());
  EXPECT_EQ(rig.sound.log, sounds);
  // A new round starts from the bare arena.
  rig.game.NextRound();
  EXPECT_TRUE(rig.game.State().RoundStamps.empty());

  // A game that keeps its stamps elsewhere still reports them.
  rig.game.KeepRoundStamps(false);
  EXPECT_FALSE(rig.game.Step().Stamps.empty());
  EXPECT_TRUE(rig.game.State().RoundStamps.empty());
}

}  // namespace
}  // namespace vlnovec
