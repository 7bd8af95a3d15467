#pragma once

#include "engine/CollisionBitmap.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "support/Fakes.h"

namespace vlnovec::testing {

// A match state over fakes: the six default slots, all switched off and not
// Alive, with ProbeLength 32, an empty collision map and a generator that
// draws only what a test gives it.
struct GameRig {
  FakeWindow window;
  FakeClock clock;
  ScriptedRandom random{};
  RecordingCrashSound sound;
  CollisionBitmap mask;
  TGame game{window, clock, random, sound, mask};

  GameRig() {
    ScriptedRandom probeLengths{0, 0, 0, 0, 0, 0};
    game.Worms = BuildSlots(DefaultSlotSettings(), probeLengths);
    for (TWorm& w : game.Worms) {
      w.Active = false;
      w.Alive = false;
      w.Human = true;
    }
    game.CollisionMap.SetPenColor(clWhite);
    game.CollisionMap.SetBrushColor(clWhite);
  }

  // An Active worm in the middle of a round.
  TWorm& Place(int slot, double x, double y, double heading, bool human = true) {
    TWorm& w = game.Worm(slot);
    w.Active = true;
    w.Alive = true;
    w.Human = human;
    w.Crashed = false;
    w.X = x;
    w.Y = y;
    w.Heading = heading;
    w.TurnLeft = false;
    w.TurnRight = false;
    return w;
  }
};

}  // namespace vlnovec::testing
