/*
 * Plays a whole match on a TGame wired to the headless window, clock and sound, and reports it
 * round by round. PlayMatch sets up the slots, speed and round count before StartMatch, then runs
 * ticks until one reports the end of the round. Events of each tick are gathered into a
 * RoundRecord as they happen, while scores and heads are read from the game once the round is
 * over. When a cost is asked for, SaveAndRestore times a copy of the state out of the game and
 * back after each tick.
 */
#include "tools/sim/Simulation.h"

#include <chrono>

#include "engine/CollisionBitmap.h"
#include "tools/sim/HeadlessSeams.h"

namespace vlnovec::sim {

namespace {
// Saves the state into a copy kept from tick to tick, as a rollback keeps
// its ring of states, and assigns it back.
void SaveAndRestore(TGame& game, TGameState& saved, StateCost& cost) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  saved = game.State();
  // One reading of the clock both ends the save and starts the restore, so no time falls between
  // the two.
  const auto savedAt = Clock::now();
  game.Restore(saved);
  const auto end = Clock::now();
  ++cost.Saves;
  cost.SaveSeconds += std::chrono::duration<double>(savedAt - start).count();
  cost.RestoreSeconds += std::chrono::duration<double>(end - savedAt).count();
  if (saved.RoundStamps.size() > cost.StampsAtMost) cost.StampsAtMost = saved.RoundStamps.size();
}
}  // namespace

std::int64_t PlayMatch(const SimOptions& options, std::uint32_t seed, const CollisionBitmap& mask,
                       const std::function<void(const RoundRecord&)>& onRound, StateCost* cost) {
  StoppedClock clock;
  SilentCrashSound sound;
  HeadlessWindow window;
  TGame game(window, clock, sound, mask, seed);
  TGameState saved;

  // The slots as the game builds them right after seeding, then the players.
  game.BuildPlayers(DefaultSlotSettings());
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // Slots count from 1 and the string from 0, so slot 1 reads character 0. The string needs a
    // character for every slot, which ParseSimArgs sees to.
    const char type = options.Players[std::size_t(slot - 1)];
    game.SetActive(slot, type != '-');
    game.SetHuman(slot, type == 'H');
  }
  game.SetSpeedFactor(options.Speed);
  game.SetRoundCount(options.Rounds);
  game.StartMatch();

  std::int64_t allTicks = 0;
  for (std::int32_t round = 1; round <= options.Rounds; ++round) {
    // StartMatch has already led into round 1, so NextRound is called one time fewer than there
    // are rounds.
    if (round > 1) game.NextRound();
    RoundRecord record;
    record.Round = game.State().RoundNo;
    record.Worms = game.State().WormCount;
    for (bool ended = false; !ended;) {
      const TTickEvents events = game.RunTick();
      // Counted before the events are recorded, so a worm that goes out in the first tick is
      // stored with tick 1.
      ++record.Ticks;
      record.Delays.push_back(game.State().Delay);
      for (const TScored& out : events.Out)
        record.Out.push_back({record.Ticks, out.Slot, out.Points});
      for (const TScored& survivor : events.Survivors) record.Survivors.push_back(survivor.Slot);
      ended = events.RoundEnded;
      // The last tick of a round is measured too, because the loop only tests ended afterwards.
      if (cost) SaveAndRestore(game, saved, *cost);
    }
    allTicks += record.Ticks;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      record.RoundScores[std::size_t(slot - 1)] = game.Worm(slot).RoundScore;
      record.Totals[std::size_t(slot - 1)] = game.Worm(slot).Total;
      record.Heads[std::size_t(slot - 1)] = {game.Worm(slot).X, game.Worm(slot).Y};
    }
    record.Ranking = game.State().Ranking;
    onRound(record);
  }
  return allTicks;
}

}  // namespace vlnovec::sim
