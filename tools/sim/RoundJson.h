#pragma once

#include <cstdint>
#include <string>

#include "tools/sim/Simulation.h"

namespace vlnovec::sim {

// One JSON line per round and one for the whole run, without the newline.
std::string RoundJson(const RoundRecord& record);
std::string SummaryJson(std::int32_t rounds, std::int64_t ticks, double seconds);
// What --bench-state measured, in microseconds per call.
std::string StateCostJson(const StateCost& cost);

}  // namespace vlnovec::sim
