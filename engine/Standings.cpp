/*
 * Joins the ranking with the worms' names, colours and points, copied into rows that keep the
 * ranking order.
 */
#include "engine/Standings.h"

#include "engine/GameState.h"

namespace vlnovec {

TStandings StandingsOf(const TGameState& state) {
  TStandings standings{state.RoundNo, state.RoundCount, state.WormCount, {}};
  for (const TRankEntry& entry : state.Ranking) {
    // Slot 0 would otherwise turn into a huge unsigned index.
    if (entry.Slot < 1 || entry.Slot > int(state.Worms.size())) continue;
    const TWorm& worm = state.Worms[std::size_t(entry.Slot - 1)];
    if (!worm.Active) continue;
    standings.Rows.push_back(
        {entry.Slot, worm.Name, worm.Color, worm.FillColor, worm.Total, worm.RoundScore});
  }
  return standings;
}

}  // namespace vlnovec
