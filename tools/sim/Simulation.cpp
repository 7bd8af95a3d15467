/*
 * Plays a match without display, sound or waiting, and gathers a record of each round. While
 * RunTick runs, the window's listener adds the worms going out to the record; the rest is read
 * from the game once the round has ended. Listener and loop share record, tick and watched, so
 * these are declared before the window.
 */
#include "tools/sim/Simulation.h"

#include "engine/CollisionBitmap.h"
#include "engine/Random.h"
#include "tools/sim/HeadlessSeams.h"

namespace vlnovec::sim {

namespace {
int SlotOfColor(TColor color) {
  for (int slot = 1; slot <= kSlotCount; ++slot)
    if (SlotColor(slot) == color) return slot;
  return 0;
}
}  // namespace

std::int64_t PlayMatch(const SimOptions& options, std::uint32_t seed, const CollisionBitmap& mask,
                       const std::function<void(const RoundRecord&)>& onRound) {
  MtRandom rng(seed);
  StoppedClock clock;
  SilentCrashSound sound;
  RoundRecord record;
  std::int32_t tick = 0;
  // The game needs the window to be built and the listener needs the game, so the pointer is
  // filled in once both exist.
  const TGame* watched = nullptr;
  HeadlessWindow window([&](TColor pen) {
    const int slot = SlotOfColor(pen);
    record.Out.push_back({tick, slot, watched->Worm(slot).RoundScore});
  });
  TGame game(window, clock, rng, sound, mask);
  watched = &game;

  // The slots as the game builds them right after seeding, then the players.
  game.Worms = BuildSlots(DefaultSlotSettings(), rng);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // Relies on Players having six characters, as the default and ParseSimArgs ensure.
    const char type = options.Players[std::size_t(slot - 1)];
    game.Worm(slot).Active = type != '-';
    game.Worm(slot).Human = type == 'H';
  }
  game.SpeedFactor = options.Speed;
  game.RoundCount = options.Rounds;

  // A new match: round 1, totals cleared, a fresh round.
  game.RoundNo = 1;
  for (TWorm& w : game.Worms) w.Total = 0;
  game.NewRound();

  std::int64_t allTicks = 0;
  for (std::int32_t round = 1; round <= options.Rounds; ++round) {
    // Round 1 was already set up above, so only later rounds are started here.
    if (round > 1) {
      game.RoundNo = game.RoundNo + 1;
      game.RoundRunning = true;
      game.NewRound();
    }
    // Cleared in place after NewRound, so the listener's reference stays good and the round starts
    // with an empty Out.
    record = RoundRecord{};
    record.Round = game.RoundNo;
    record.Worms = game.WormCount;
    std::array<bool, kSlotCount> aliveBefore{};
    bool ended = false;
    for (tick = 1; !ended; ++tick) {
      for (int slot = 1; slot <= kSlotCount; ++slot)
        aliveBefore[std::size_t(slot - 1)] = game.Worm(slot).Alive;
      ended = game.RunTick();
      record.Delays.push_back(game.Delay);
    }
    // The loop still counts up after the last tick: a round ending in tick 250 leaves tick at 251.
    record.Ticks = tick - 1;
    allTicks += record.Ticks;

    // Still Alive when the round ended: alive before the last tick and not
    // put out in it.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      // If slots 1 and 2 were alive before tick 250 and Out has slot 2 in that tick, only slot 1
      // is a survivor.
      bool outInLastTick = false;
      for (const ScoredOut& out : record.Out)
        if (out.Tick == record.Ticks && out.Slot == slot) outInLastTick = true;
      if (aliveBefore[std::size_t(slot - 1)] && !outInLastTick) record.Survivors.push_back(slot);
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      record.RoundScores[std::size_t(slot - 1)] = game.Worm(slot).RoundScore;
      record.Totals[std::size_t(slot - 1)] = game.Worm(slot).Total;
      record.Heads[std::size_t(slot - 1)] = {game.Worm(slot).X, game.Worm(slot).Y};
    }
    record.Ranking = game.Ranking;
    // The same record is reused for the next round, so a receiver that wants to keep it must copy
    // it.
    onRound(record);
  }
  return allTicks;
}

}  // namespace vlnovec::sim
