/*
 * Reads the simulator's command line into a SimOptions. ParseSimArgs walks the arguments once,
 * handles the two switches first, then takes the following argument as the value of the option.
 * The small parsers check a value as a whole and only answer yes or no; ParseSimArgs words the
 * error and throws it. An option that is not given keeps the default from SimOptions, and one
 * given twice keeps its last value.
 */
#include "tools/sim/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vlnovec::sim {

namespace {
// The start delay is 100 times the speed and must fit its 32-bit field.
constexpr double kMaxSpeed = std::numeric_limits<std::int32_t>::max() / 100.0;

template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  // Digits only: from_chars alone would take a minus sign for a signed type.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
      }))
    return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for T is refused through ec: 4294967296 does not fit a 32-bit seed.
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSpeed(const std::string& text, double& value) {
  if (text.empty()) return false;
  std::size_t used = 0;
  try {
    // stod stops at the first character it cannot use, so the count in used is what refuses
    // "1.5x". It also reads "inf" and "nan", which the isfinite test below turns away.
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size() && std::isfinite(value) && value > 0;
}

// The last test wants at least one player: "-C----" passes, "------" does not.
bool ValidPlayers(const std::string& players) {
  return players.size() == 6 &&
         players.find_first_not_of("-CH") == std::string::npos &&
         players.find_first_of("CH") != std::string::npos;
}
}  // namespace

SimOptions ParseSimArgs(const std::vector<std::string>& args) {
  SimOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "-h" || option == "--help") {
      // Parsing goes on after the help switch, so a bad argument behind it still throws.
      options.Help = true;
      continue;
    }
    if (option == "--bench-state") {
      options.BenchState = true;
      continue;
    }
    // Unknown names stop here, before a value is asked for, so the last branch below can only be
    // --speed.
    if (option != "--seed" && option != "--players" && option != "--rounds" &&
        option != "--speed")
      throw SimArgsError("unknown option '" + option + "'; " + kSimUsage);
    if (i + 1 >= args.size()) throw SimArgsError("option " + option + " needs a value");
    // The next argument is taken whatever it looks like: in "--seed --rounds" the value is
    // "--rounds", which ParseWhole then refuses.
    const std::string& value = args[++i];
    if (option == "--seed") {
      std::uint32_t seed = 0;
      if (!ParseWhole(value, seed))
        throw SimArgsError("--seed wants a whole number from 0 to 4294967295, not '" + value +
                           "'");
      options.Seed = seed;
    } else if (option == "--players") {
      if (!ValidPlayers(value))
        throw SimArgsError(
            "--players wants six characters of '-' (off), 'C' (computer), 'H' (human) with at "
            "least one player, not '" +
            value + "'");
      options.Players = value;
    } else if (option == "--rounds") {
      std::int32_t rounds = 0;
      if (!ParseWhole(value, rounds) || rounds < 1)
        throw SimArgsError("--rounds wants a whole number of at least 1, not '" + value + "'");
      options.Rounds = rounds;
    } else {
      double speed = 0;
      if (!ParseSpeed(value, speed))
        throw SimArgsError("--speed wants a positive number, not '" + value + "'");
      if (speed > kMaxSpeed)
        throw SimArgsError("--speed " + value + " is too large for the start delay");
      options.Speed = speed;
    }
  }
  return options;
}

}  // namespace vlnovec::sim
