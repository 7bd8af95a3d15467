#pragma once

#include <cstddef>

#include "engine/CollisionBitmap.h"
#include "engine/GameState.h"
#include "engine/ProbeDirections.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "support/Fakes.h"

namespace vlnovec::testing {

// Changes a game's state the only way from outside the engine: the state
// copied out, changed, and restored.
template <class Change>
void EditState(TGame& game, Change&& change) {
  TGameState state = game.State();
  change(state);
  game.Restore(state);
}

inline TWorm& SlotWorm(TGameState& state, int slot) { return state.Worms.at(std::size_t(slot - 1)); }

// The six default slots, all switched off and not Alive, with ProbeLength
// 32, and an empty collision map that draws white.
inline TGameState RigState() {
  TGameState state;
  ScriptedRandom probeLengths{0, 0, 0, 0, 0, 0};
  state.Worms = BuildSlots(DefaultSlotSettings(), probeLengths);
  for (TWorm& w : state.Worms) {
    w.Active = false;
    w.Alive = false;
    w.Human = true;
  }
  state.CollisionMap.SetPenColor(clWhite);
  state.CollisionMap.SetBrushColor(clWhite);
  return state;
}

// An Active worm in the middle of a round.
inline TWorm& PlaceWorm(TGameState& state, int slot, double x, double y, double heading, bool human) {
  TWorm& w = SlotWorm(state, slot);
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

// A match over fakes, from RigState, with a generator that draws only what
// a test gives it.
struct GameRig {
  FakeWindow window;
  FakeClock clock;
  ScriptedRandom random{};
  RecordingCrashSound sound;
  CollisionBitmap mask;
  TGame game{window, clock, random, sound, mask};

  GameRig() { game.Restore(RigState()); }

  template <class Change>
  void Edit(Change&& change) {
    EditState(game, change);
  }
  template <class Change>
  void EditWorm(int slot, Change&& change) {
    EditState(game, [&](TGameState& state) { change(SlotWorm(state, slot)); });
  }
  void Place(int slot, double x, double y, double heading, bool human = true) {
    EditState(game, [&](TGameState& state) { PlaceWorm(state, slot, x, y, heading, human); });
  }
};

// The rules of one step on a state of the test's own, for the pieces a tick
// is made of.
struct RulesRig {
  ScriptedRandom random{};
  TProbeDirectionCache directions;
  TGameState state = RigState();

  TWorm& Place(int slot, double x, double y, double heading, bool human = true) {
    return PlaceWorm(state, slot, x, y, heading, human);
  }
  TWorm& Worm(int slot) { return SlotWorm(state, slot); }
};

}  // namespace vlnovec::testing
