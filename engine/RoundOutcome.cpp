/*
 * Condenses a game state into the outcome one machine passes to another, and checks that its
 * ranking is a permutation of the slots.
 */
#include "engine/RoundOutcome.h"

#include <algorithm>

#include "engine/GameState.h"

namespace vlnovec {

TRoundOutcome OutcomeOf(const TGameState& state) {
  TRoundOutcome outcome;
  outcome.RoundNo = state.RoundNo;
  outcome.RoundCount = state.RoundCount;
  outcome.WormCount = state.WormCount;
  for (std::size_t i = 0; i < outcome.Ranking.size(); ++i) {
    outcome.Ranking[i] = std::uint8_t(state.Ranking[i].Slot);
    if (i < state.Worms.size()) {
      const TWorm& worm = state.Worms[i];
      outcome.Scores[i] = {worm.Active, worm.Total, worm.RoundScore};
    }
  }
  return outcome;
}

bool RanksEverySlotOnce(const TRoundOutcome& outcome) {
  // A valid ranking sorts to 1..6; 3 1 2 6 5 5 becomes 1 2 3 5 5 6 and fails at index 3.
  std::array<std::uint8_t, kSlotCount> sorted = outcome.Ranking;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < kSlotCount; ++i)
    if (sorted[std::size_t(i)] != i + 1) return false;
  return true;
}

}  // namespace vlnovec
