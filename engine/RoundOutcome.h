#pragma once

#include <array>
#include <cstdint>

#include "engine/SlotDefaults.h"

namespace vlnovec {

struct TGameState;

// One slot's points when its round is over.
struct TSlotScore {
  bool Active = false;
  std::int32_t Total = 0;
  std::int32_t RoundScore = 0;
  friend bool operator==(const TSlotScore&, const TSlotScore&) = default;
};

// How a round ended, as the machine that ran it tells the others: what the
// results show, and what the next round goes on from.
struct TRoundOutcome {
  std::int32_t RoundNo = 1;
  std::int32_t RoundCount = 1;
  std::int32_t WormCount = 0;                        // the worms the round started with
  std::array<std::uint8_t, kSlotCount> Ranking{};    // slots, best first
  std::array<TSlotScore, kSlotCount> Scores{};       // slots 1..6 at indices 0..5
  friend bool operator==(const TRoundOutcome&, const TRoundOutcome&) = default;
};

TRoundOutcome OutcomeOf(const TGameState& state);

// Whether the ranking holds every slot exactly once.
bool RanksEverySlotOnce(const TRoundOutcome& outcome);

}  // namespace vlnovec
