#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/ProbeDirections.h"
#include "engine/RoundOutcome.h"
#include "engine/TickEvents.h"

namespace vlnovec {

class IClock;
class IGameWindow;
class ICrashSound;
class IRandom;

// The match state and the rules that move it on. The game window owns one;
// the network sessions and the simulator drive it through the same
// operations and seams. Everything above the engine reads the state through
// State() and changes it only through the operations here or Restore: the
// state is a private base, so nothing else compiles.
class TGame : private TGameState {
 public:
  // Draws from the state's own generator, seeded with seed, so that saving
  // and restoring the state takes the draws along.
  TGame(IGameWindow& window, IClock& clock, ICrashSound& crashSound, const CollisionBitmap& mask,
        std::uint32_t seed);
  // Draws from random instead; the tests script the draws so.
  TGame(IGameWindow& window, IClock& clock, IRandom& random, ICrashSound& crashSound,
        const CollisionBitmap& mask);
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  const TWorm& Worm(int slot) const { return Worms.at(std::size_t(slot - 1)); }

  // --- the state as a value ---
  const TGameState& State() const { return *this; }
  // Takes over a saved (or received) state whole; the pace of this
  // machine's clock stays as it is.
  void Restore(const TGameState& state) { static_cast<TGameState&>(*this) = state; }

  // --- the match ---
  // Round 1 with every total cleared.
  void StartMatch();
  // The round after the one just ended.
  void NextRound();
  // Every total cleared, for a match whose rounds come by StartRound.
  void ClearTotals();
  // Round roundNo from the generator seeded anew: every machine that starts
  // it from the same state and seed places the worms alike.
  void StartRound(std::int32_t roundNo, std::uint32_t seed);
  // Clean arena, every Active worm placed on a start ring, the round's pace
  // and clock started.
  void NewRound();
  // Ends the round at the next tick, as Esc's "Ano" does; nobody scores for
  // going out in it beyond what the survivors get.
  void AbandonRound();
  // Out as if it had crashed, when it is still in a running round (its
  // player left): the next tick draws its crash mark and scores it.
  void PutOut(int slot);
  // Ends the round with the standings another machine ended it with (a
  // guest takes the host's): theirs stand. Returns whether this game's own
  // standings were the same. A ranking that misses a slot is not taken; the
  // totals rank the slots then.
  bool TakeOutcome(const TRoundOutcome& outcome);
  // For a game that only shows a round another game runs (a network match
  // in the window): whether one runs now. Its rules stay still.
  void FollowRound(bool running);

  // --- the players, as the setup dialog, the keys and the network set them ---
  // The six slots from the players, built in slot order, each drawing its
  // ProbeLength from the generator.
  void BuildPlayers(const AllSlotSettings& players);
  void SetName(int slot, std::string name);
  void SetKey(int slot, bool left, std::uint16_t code);
  // A slot off keeps Human, so its type comes back as it was when it is on again.
  void SetActive(int slot, bool active);
  void SetHuman(int slot, bool human);
  // A computer's reach, as another machine drew it for the slot.
  void SetProbeLength(int slot, std::int32_t length);
  // A whole player at once: a guest's taking a slot, or giving it back.
  void SetPlayer(int slot, const SlotSettings& player);
  void SetRoundCount(std::int32_t rounds);
  void SetSpeedFactor(double factor);
  void SetSoundOn(bool on);
  void SetSoundPresent(bool present);
  // A key or pad input went down or up: every slot with it as its left or
  // right key turns while it is down.
  void PressKey(std::uint16_t key, bool down);
  // A slot's turns as its player holds them now (a guest's input).
  void SetTurns(int slot, bool left, bool right);

  // --- ticks ---
  // Whether the next tick is due: more than Delay ms since the tick before
  // the last one.
  bool TickDue();
  // One tick of the rules alone: ramp, stepping pass, drawing pass into the
  // collision map, the round's end when at most one worm is left. Touches
  // neither the window, the sound nor the clock, so a tick run again after
  // a restore changes nothing on screen.
  TTickEvents Step();
  // The tick as the game plays it: Step, its stamps shown with their crash
  // sounds, and the time stamps of the pace.
  TTickEvents RunTick();
  // Draws stamps into the window and its off-screen copy and plays the
  // crash sound for every crash mark among them.
  void Show(std::span<const TStamp> stamps);
  // The crash sound, where this machine has it and it is switched on.
  void PlayCrashSound();
  // Scores the survivors, ranks the slots and ends the round; returns whom
  // it scored.
  std::vector<TScored> EndRound();
  void SortRanking();

  // --- this machine, not the shared state ---
  // Off for a game that keeps its stamps elsewhere: its saved states stay small.
  void KeepRoundStamps(bool keep) { keepRoundStamps_ = keep; }
  std::uint32_t TickStampOld = 0;
  std::uint32_t TickStamp = 0;
  bool SoundPresent = false;  // whether there is a crash sound to play
  bool SoundOn = true;

  // Not game state: remembered sines and cosines of the computer's probes.
  TProbeDirectionCache ProbeDirections;

  // --- seams ---
  IGameWindow& Window;
  IClock& Clock;
  IRandom& Rng;
  ICrashSound& CrashSound;
  const CollisionBitmap& Mask;

 private:
  // A slot's worm to change, for the operations alone.
  TWorm& EditWorm(int slot) { return Worms.at(std::size_t(slot - 1)); }

  bool keepRoundStamps_ = true;
};

}  // namespace vlnovec
