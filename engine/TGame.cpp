/*
 * Moves a match from round to round and shows its ticks. Starting a match or a round sets the
 * round number and then relies on NewRound for the rest. AbandonRound and PutOut only change what
 * the next tick acts on, whereas TakeOutcome closes the round at once.
 */
#include "engine/TGame.h"

#include "engine/GameSeams.h"
#include "engine/StepWorm.h"

namespace vlnovec {

TGame::TGame(IGameWindow& window, IClock& clock, ICrashSound& crashSound,
             const CollisionBitmap& mask, std::uint32_t seed)
    : Window(window), Clock(clock), Rng(Generator), CrashSound(crashSound), Mask(mask) {
  // Assigning keeps the object in place, so Rng, already bound to it, draws from the new seed.
  Generator = MtRandom(seed);
}

TGame::TGame(IGameWindow& window, IClock& clock, IRandom& random, ICrashSound& crashSound,
             const CollisionBitmap& mask)
    : Window(window), Clock(clock), Rng(random), CrashSound(crashSound), Mask(mask) {}

void TGame::StartMatch() {
  RoundNo = 1;
  ClearTotals();
  NewRound();
}

void TGame::ClearTotals() {
  for (TWorm& w : Worms) w.Total = 0;
}

void TGame::StartRound(std::int32_t roundNo, std::uint32_t seed) {
  Generator = MtRandom(seed);
  RoundNo = roundNo;
  NewRound();
}

void TGame::NextRound() {
  ++RoundNo;
  RoundRunning = true;
  NewRound();
}

// With no worms left by this count, the next Step reports Abandoned and calls EndRound.
void TGame::AbandonRound() { DeadCount = WormCount; }

void TGame::PutOut(int slot) {
  TWorm& worm = EditWorm(slot);
  if (RoundRunning && worm.Alive) GoOut(worm, *this);
}

bool TGame::TakeOutcome(const TRoundOutcome& outcome) {
  const bool ranked = RanksEverySlotOnce(outcome);
  bool same = ranked && WormCount == outcome.WormCount;
  for (std::size_t i = 0; i < Worms.size() && i < outcome.Scores.size(); ++i) {
    const TSlotScore& score = outcome.Scores[i];
    TWorm& worm = Worms[i];
    // Compared before the lines below overwrite this slot's values, or every outcome would seem to
    // match.
    same = same && worm.Total == score.Total && worm.RoundScore == score.RoundScore &&
           Ranking[i].Slot == outcome.Ranking[i];
    worm.Active = score.Active;
    worm.Total = score.Total;
    worm.RoundScore = score.RoundScore;
  }
  WormCount = outcome.WormCount;
  DeadCount = outcome.WormCount;
  RoundNo = outcome.RoundNo;
  RoundCount = outcome.RoundCount;
  RoundRunning = false;
  if (!ranked) {
    // Ranks by the totals just taken over, not by this game's earlier ones.
    SortRanking();
    return false;
  }
  for (std::size_t i = 0; i < Ranking.size(); ++i) {
    const int slot = outcome.Ranking[i];
    // The check above keeps slot within 1..6, so the index stays in range: slot 3 reads Scores[2].
    Ranking[i] = {slot, outcome.Scores[std::size_t(slot - 1)].Total};
  }
  return same;
}

void TGame::FollowRound(bool running) { RoundRunning = running; }

void TGame::PlayCrashSound() {
  if (!SoundPresent || !SoundOn) return;
  CrashSound.Stop();
  CrashSound.Rewind();
  CrashSound.Play();
}

void TGame::Show(std::span<const TStamp> stamps) {
  DrawStamps(Window.WindowCanvas(), stamps);
  DrawStamps(Window.BackBufferCanvas(), stamps);
  for (const TStamp& stamp : stamps)
    if (stamp.Crash) PlayCrashSound();
}

}  // namespace vlnovec
