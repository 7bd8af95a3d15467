// vlnovec-sim: plays whole matches of the game's rules without a window and
// prints one JSON line per round, then a summary.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ArenaMask.h"
#include "engine/Dib.h"
#include "engine/Random.h"
#include "tools/sim/RoundJson.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/Simulation.h"

namespace {
// Exit codes besides 0: one for arguments that ParseSimArgs refuses, one for an arena that fails
// to load.
constexpr int kBadArguments = 2;
constexpr int kNoArena = 1;

void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
}
}  // namespace

int main(int argc, char** argv) {
  using namespace vlnovec;
  sim::SimOptions options;
  try {
    options = sim::ParseSimArgs(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const sim::SimArgsError& e) {
    std::fprintf(stderr, "vlnovec-sim: %s\n", e.what());
    return kBadArguments;
  }
  // Answered before the arena is loaded, so the usage text does not depend on it.
  if (options.Help) {
    PrintLine(sim::kSimUsage);
    return 0;
  }

  CollisionBitmap mask;
  try {
    mask = LoadArenaMask();
  } catch (const DibError& e) {
    std::fprintf(stderr, "vlnovec-sim: no arena: %s\n", e.what());
    return kNoArena;
  }

  // The test is whether a seed was given, not its value, so --seed 0 plays with seed 0.
  const std::uint32_t seed = options.Seed ? *options.Seed : MtRandom::SeedFromClock();
  const auto start = std::chrono::steady_clock::now();
  sim::StateCost cost;
  // Each round is printed as soon as it ends, so the measured time includes the printing and, with
  // --bench-state, the saving and restoring.
  const std::int64_t ticks = sim::PlayMatch(
      options, seed, mask, [](const sim::RoundRecord& r) { PrintLine(sim::RoundJson(r)); },
      options.BenchState ? &cost : nullptr);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  if (options.BenchState) PrintLine(sim::StateCostJson(cost));
  // Stays the last line, after the state cost if there is one.
  PrintLine(sim::SummaryJson(options.Rounds, ticks, wall.count()));
  return 0;
}
