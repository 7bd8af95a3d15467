#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlnovec::sim {

// What one run of the simulator plays.
struct SimOptions {
  std::optional<std::uint32_t> Seed;  // from the clock when not given
  std::string Players = "CC----";     // slots 1..6: '-' off, 'C' computer, 'H' human
  std::int32_t Rounds = 8;
  double Speed = 1.0;
  bool BenchState = false;  // also time a save and a restore of the state every tick
  bool Help = false;
};

class SimArgsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kSimUsage =
    "usage: vlnovec-sim [--seed N] [--players SSSSSS] [--rounds N] [--speed F] [--bench-state]";

// The arguments after the program name. Throws SimArgsError with one line
// saying what is wrong.
SimOptions ParseSimArgs(const std::vector<std::string>& args);

}  // namespace vlnovec::sim
