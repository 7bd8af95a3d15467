// Where the engine says the heads are when the first round of a match of six
// computer players ends, for a game started with VLNOVEC_SEED=SEED: the
// game's own start (the slots built, a round set up behind the setup
// dialog), then "Nová hra" (round 1, a fresh round), then ticks to the end.
//   arena_heads SEED    prints "slot x y" for slots 1 to 6
#include <cstdio>
#include <cstdlib>

#include "engine/ArenaMask.h"
#include "engine/Random.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "support/Fakes.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SEED\n", argv[0]);
    return 2;
  }
  using namespace vlnovec;
  MtRandom random(std::uint32_t(std::strtoul(argv[1], nullptr, 10)));
  testing::FakeWindow window;
  testing::FakeClock clock;
  testing::RecordingCrashSound sound;
  const CollisionBitmap mask = LoadArenaMask();
  TGame game(window, clock, random, sound, mask);
  AllSlotSettings players = DefaultSlotSettings();
  for (SlotSettings& player : players) {
    player.Active = true;
    player.Human = false;
  }
  game.BuildPlayers(players);
  game.SetSoundOn(true);
  game.SetSpeedFactor(1.0);
  game.SetRoundCount(kDefaultRoundCount);
  // As the window does: a round set up behind the setup dialog, then the match.
  game.NewRound();
  game.StartMatch();
  while (!game.RunTick().RoundEnded) {
  }
  for (int slot = 1; slot <= kSlotCount; ++slot)
    std::printf("%d %.3f %.3f\n", slot, game.Worm(slot).X, game.Worm(slot).Y);
  return 0;
}
