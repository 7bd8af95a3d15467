#pragma once

#include "engine/ArenaMask.h"
#include "engine/Clock.h"
#include "engine/MatchLimits.h"
#include "engine/Random.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "tools/sim/HeadlessSeams.h"

namespace vlnovec::bench {

// A host's own slots and settings for the headless network benchmarks:
// one computer player in slot 1, the longest match.
struct HostMachine {
  HostMachine() : game(window, clock, random, sound, mask) {
    game.BuildPlayers(DefaultSlotSettings());
    for (int slot = 1; slot <= kSlotCount; ++slot) game.SetActive(slot, slot == 1);
    game.SetHuman(1, false);
    game.SetRoundCount(kMaxRoundCount);
  }
  sim::HeadlessWindow window;
  SteadyClock clock;
  MtRandom random{1};
  sim::SilentCrashSound sound;
  CollisionBitmap mask = LoadArenaMask();
  TGame game;
};

}  // namespace vlnovec::bench
