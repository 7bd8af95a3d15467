#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace vlnovec {

struct TGameState;

// One player's line in the results: who, in what colours, with how many
// points in all and from the round just played.
struct TStandingRow {
  std::int32_t Slot = 0;
  std::string Name;  // UTF-8
  TColor Color = 0;
  TColor FillColor = 0;
  std::int32_t Total = 0;
  std::int32_t RoundScore = 0;
  friend bool operator==(const TStandingRow&, const TStandingRow&) = default;
};

// What the results after a round show; a guest has it from the host.
struct TStandings {
  std::int32_t RoundNo = 0;
  std::int32_t RoundCount = 0;
  std::int32_t WormCount = 0;      // the worms the round started with
  std::vector<TStandingRow> Rows;  // the players in the match, best first
  bool MatchOver() const { return RoundNo >= RoundCount; }
  friend bool operator==(const TStandings&, const TStandings&) = default;
};

// The standings after the round: the Active slots in ranking order.
TStandings StandingsOf(const TGameState& state);

}  // namespace vlnovec
