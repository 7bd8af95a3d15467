// The headless simulator: its arguments, its output and whole matches
// checked against the rules' own bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DelayRamp.h"
#include "engine/Rounding.h"
#include "support/Arenas.h"
#include "support/RunProgram.h"
#include "tools/sim/RoundJson.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/Simulation.h"

namespace vlnovec::sim {
namespace {

// Tests the simulator at three levels: ParseSimArgs and the JSON writers on their own, PlayMatch
// called in process, and the built program run as a child process. Play collects the records
// PlayMatch hands to its callback, and EveryRoundAddsUp recomputes scores, totals, ranking and
// delays from the Out list of each. Totals run on from round to round, so the records have to be
// visited in playing order. The tests after it compare whole rounds as lines of text.
TEST(SimulatorArguments, DefaultsAndEveryOption) {
  const SimOptions defaults = ParseSimArgs({});
  EXPECT_FALSE(defaults.Seed.has_value());
  EXPECT_EQ(defaults.Players, "CC----");
  EXPECT_EQ(defaults.Rounds, 8);
  EXPECT_EQ(defaults.Speed, 1.0);

  const SimOptions all = ParseSimArgs(
      {"--seed", "4294967295", "--players", "C-H--C", "--rounds", "150", "--speed", "0.125"});
  // 4294967295 is 2^32 - 1, the largest 32-bit seed; the next number up is among the refused
  // arguments.
  EXPECT_EQ(all.Seed, 4294967295u);
  EXPECT_EQ(all.Players, "C-H--C");
  EXPECT_EQ(all.Rounds, 150);
  EXPECT_EQ(all.Speed, 0.125);
  EXPECT_EQ(ParseSimArgs({"--speed", "2"}).Speed, 2.0);
}

// The parameter is a whole argument list, not one value, so a case can also be an option without
// its value or a word that is no option.
class BadArguments : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadArguments, AreRefused) { EXPECT_THROW(ParseSimArgs(GetParam()), SimArgsError); }

using Args = std::vector<std::string>;
// The player strings break one rule each: five characters, seven, a letter that is not known,
// lower case, nobody playing. The texts nan, inf and 1e300 do read as doubles, so the speed needs
// a range check besides the number parsing.
INSTANTIATE_TEST_SUITE_P(
    SimulatorArguments, BadArguments,
    ::testing::Values(Args{"--bogus"}, Args{"seed"}, Args{"--seed"}, Args{"--seed", "-1"},
                      Args{"--seed", "4294967296"}, Args{"--seed", "1x"},
                      Args{"--players", "CC---"}, Args{"--players", "CC-----"},
                      Args{"--players", "CCX---"}, Args{"--players", "cc----"},
                      Args{"--players", "------"}, Args{"--rounds", "0"},
                      Args{"--rounds", "-3"}, Args{"--rounds", "2.5"},
                      Args{"--rounds", "99999999999"}, Args{"--speed", "0"},
                      Args{"--speed", "-1"}, Args{"--speed", "nan"}, Args{"--speed", "inf"},
                      Args{"--speed", "1x"}, Args{"--speed", ""}, Args{"--speed", "1e300"}));

// Reads the raw characters, line ends included. A file that cannot be opened gives an empty string
// and no error, which the golden test catches by counting the lines.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SimulatorArguments, TheProgramSaysWhatIsWrongInOneLineAndExitsWithTwo) {
  for (const Args& args : {Args{"--players", "CCX---"}, Args{"--rounds", "0"},
                           Args{"--frobnicate"}, Args{"--speed", "-2"}}) {
    const testing::ProgramRun run = testing::RunProgram(VLNOVEC_SIM_PATH, args);
    // Stops here if there was no process, as the exit status and texts below would then mean
    // nothing.
    ASSERT_TRUE(run.Started) << VLNOVEC_SIM_PATH;
    EXPECT_EQ(run.ExitStatus, 2) << args[0];
    EXPECT_EQ(run.Out, "") << args[0];
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    // The line names what it refuses.
    EXPECT_NE(run.Err.find(args[0]), std::string::npos) << run.Err;
  }
}

// Compares the complete text, so the order of the keys and the spacing are part of what is
// checked. Heads is not set at first and is expected as plain zeros, 0 and not 0.0.
TEST(SimulatorOutput, ARoundIsOneJsonLine) {
  RoundRecord r;
  r.Round = 2;
  r.Worms = 3;
  r.Ticks = 4;
  r.Delays = {98, 96, 94, 92};
  r.Out = {{2, 3, 0}, {4, 1, 1}};
  r.Survivors = {2};
  r.RoundScores = {1, 3, 0, 0, 0, 0};
  r.Totals = {5, 7, 0, 0, 0, 0};
  r.Ranking = {{{2, 7}, {1, 5}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}};
  EXPECT_EQ(RoundJson(r),
            "{\"round\": 2, \"worms\": 3, \"ticks\": 4, \"delays\": [98, 96, 94, 92], "
            "\"out\": [[2, 3, 0], [4, 1, 1]], \"survivors\": [2], "
            "\"roundScores\": [1, 3, 0, 0, 0, 0], \"totals\": [5, 7, 0, 0, 0, 0], "
            "\"ranking\": [[2, 7], [1, 5], [3, 0], [4, 0], [5, 0], [6, 0]], "
            "\"heads\": [[0, 0], [0, 0], [0, 0], [0, 0], [0, 0], [0, 0]]}");
  // Head positions need enough digits to tell neighbouring doubles apart: 0.1 + 0.2 must not
  // shrink to 0.3. Short values such as -3.5 and 600 get no padding.
  r.Heads[0] = {37.924598431025863, 0.1 + 0.2};
  r.Heads[1] = {-3.5, 600};
  EXPECT_NE(RoundJson(r).find("\"heads\": [[37.92459843102586, 0.30000000000000004], [-3.5, 600], "),
            std::string::npos);
  // Both lists can be empty in play: a lone worm's round may end with nobody out, and the last
  // worms may go out in the same tick and leave no survivor.
  r.Out.clear();
  r.Survivors.clear();
  EXPECT_NE(RoundJson(r).find("\"out\": [], \"survivors\": []"), std::string::npos);
  // The rate is ticks over seconds, 1500 / 0.5 = 3000.0.
  EXPECT_EQ(SummaryJson(3, 1500, 0.5),
            "{\"summary\": {\"rounds\": 3, \"ticks\": 1500, \"seconds\": 0.500000, "
            "\"ticksPerSecond\": 3000.0}}");
}

struct MatchCase {
  const char* players;
  double speed;
  std::int32_t rounds;
  std::uint32_t seed;
};

class Match : public ::testing::TestWithParam<MatchCase> {};

// Plays one match and keeps a copy of each record in playing order. The seed is passed on its own
// and options.Seed stays unset. A wrong tick sum is reported without stopping, so the caller still
// gets its rounds.
std::vector<RoundRecord> Play(const MatchCase& c, const CollisionBitmap& arena) {
  SimOptions options;
  options.Players = c.players;
  options.Speed = c.speed;
  options.Rounds = c.rounds;
  std::vector<RoundRecord> rounds;
  const std::int64_t ticks =
      PlayMatch(options, c.seed, arena, [&](const RoundRecord& r) { rounds.push_back(r); });
  std::int64_t sum = 0;
  for (const RoundRecord& r : rounds) sum += r.Ticks;
  EXPECT_EQ(ticks, sum);
  return rounds;
}

TEST_P(Match, EveryRoundAddsUp) {
  const MatchCase c = GetParam();
  const std::string players = c.players;
  // Slots count from 1 and the string from 0, so slot 3 is players[2].
  const auto active = [&](int slot) { return players[std::size_t(slot - 1)] != '-'; };
  const std::int32_t worms = std::int32_t(std::count_if(
      players.begin(), players.end(), [](char p) { return p != '-'; }));
  const auto rounds = Play(c, testing::WalledArena());
  ASSERT_EQ(rounds.size(), std::size_t(c.rounds));

  // Declared outside the loop because it carries the sums of the earlier rounds into the next one.
  std::array<std::int32_t, 6> totals{};
  for (const RoundRecord& r : rounds) {
    SCOPED_TRACE(::testing::Message() << "round " << r.Round);
    // The records lie side by side in one vector, so the distance from its start is the index: the
    // third record gives 2 + 1 = 3.
    EXPECT_EQ(r.Round, &r - rounds.data() + 1);
    EXPECT_EQ(r.Worms, worms);
    ASSERT_GE(r.Ticks, 1);
    // Has to hold before the delays are indexed by tick at the end of the loop.
    ASSERT_EQ(r.Delays.size(), std::size_t(r.Ticks));

    // Going out: in tick order, slot order within a tick, each worm once,
    // scored with the number of worms out before that tick.
    std::set<int> out;
    for (std::size_t i = 0; i < r.Out.size(); ++i) {
      const ScoredOut& o = r.Out[i];
      EXPECT_TRUE(o.Tick >= 1 && o.Tick <= r.Ticks);
      EXPECT_TRUE(active(o.Slot)) << o.Slot;
      EXPECT_TRUE(out.insert(o.Slot).second) << "slot " << o.Slot << " out twice";
      if (i > 0) {
        const ScoredOut& before = r.Out[i - 1];
        EXPECT_TRUE(before.Tick < o.Tick || (before.Tick == o.Tick && before.Slot < o.Slot));
      }
      // Only strictly earlier ticks count, so worms that go out together score the same: outs at
      // ticks 5, 9 and 9 score 0, 1 and 1.
      const auto earlier = std::count_if(r.Out.begin(), r.Out.end(),
                                         [&](const ScoredOut& e) { return e.Tick < o.Tick; });
      EXPECT_EQ(o.RoundScore, earlier);
      EXPECT_EQ(r.RoundScores[std::size_t(o.Slot - 1)], o.RoundScore);
    }
    // The round ends at the first tick that leaves at most one worm.
    const auto outBeforeLast = std::count_if(
        r.Out.begin(), r.Out.end(), [&](const ScoredOut& e) { return e.Tick < r.Ticks; });
    EXPECT_GE(std::int32_t(out.size()), worms - 1);
    // With three worms at most one may be out before the last tick, or the round would have ended
    // sooner. For a lone worm the bound would be -1, which no count can meet.
    if (worms >= 2) {
      EXPECT_LE(outBeforeLast, worms - 2);
    }

    // Survivors: the Active slots not out, and in the first round the slots
    // that are off, still Alive from their construction.
    std::vector<std::int32_t> survivors;
    // The first round is recognised by its address. With CC---- and slot 2 out, round one leaves
    // 1, 3, 4, 5 and 6, while in a later round the same outcome leaves just slot 1.
    for (int slot = 1; slot <= 6; ++slot)
      if (active(slot) ? !out.count(slot) : &r == &rounds.front()) survivors.push_back(slot);
    EXPECT_EQ(r.Survivors, survivors);
    // This holds for the slots that are off too: with CC----, slots 3 to 6 each score 2 in the
    // first round, and that stays in their totals.
    for (std::int32_t slot : r.Survivors) EXPECT_EQ(r.RoundScores[std::size_t(slot - 1)], worms);

    for (int slot = 1; slot <= 6; ++slot) {
      // From the second round on a slot that is off is in neither list, and its total must stay as
      // it was whatever its round score says.
      const bool scored = out.count(slot) ||
                          std::find(survivors.begin(), survivors.end(), slot) != survivors.end();
      if (scored) totals[std::size_t(slot - 1)] += r.RoundScores[std::size_t(slot - 1)];
    }
    EXPECT_EQ(r.Totals, totals);

    // Highest total first, equal totals in slot order.
    std::array<TRankEntry, 6> ranking{};
    for (int slot = 1; slot <= 6; ++slot) ranking[std::size_t(slot - 1)] = {slot, totals[std::size_t(slot - 1)]};
    // The array is filled in slot order and the sort is stable, which is what keeps equal totals
    // in slot order. The comparison must stay strict, as the sort requires.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const TRankEntry& a, const TRankEntry& b) { return a.Total > b.Total; });
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(r.Ranking[i].Slot, ranking[i].Slot);
      EXPECT_EQ(r.Ranking[i].Total, ranking[i].Total);
    }

    // The delays follow the ramp with the worms left before each tick.
    std::int32_t delay = RoundHalfEven(100 * c.speed);
    // Each delay is computed from the one before, so the ticks are replayed from 1 without gaps,
    // and each round starts again from the speed alone.
    for (std::int32_t tick = 1; tick <= r.Ticks; ++tick) {
      const auto gone = std::count_if(r.Out.begin(), r.Out.end(),
                                      [&](const ScoredOut& e) { return e.Tick < tick; });
      delay = RampDelay(delay, c.speed, worms - std::int32_t(gone));
      ASSERT_EQ(r.Delays[std::size_t(tick - 1)], delay) << "tick " << tick;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Simulator, Match,
                         ::testing::Values(MatchCase{"CC----", 1.0, 5, 1},
                                           MatchCase{"CCCCCC", 1.0, 3, 2},
                                           MatchCase{"C-H-C-", 0.125, 3, 3},
                                           MatchCase{"H-----", 1.0, 3, 4},
                                           MatchCase{"-CC-HC", 8.0, 2, 5},
                                           MatchCase{"HH----", 2.0 / 3.0, 2, 6}));

// The second seed matters as much as the first: without it, a match that ignored its seed would
// pass.
TEST(Simulator, TheSameSeedPlaysTheSameMatch) {
  const CollisionBitmap arena = testing::WalledArena();
  const auto lines = [&](const MatchCase& c) {
    std::vector<std::string> out;
    for (const RoundRecord& r : Play(c, arena)) out.push_back(RoundJson(r));
    return out;
  };
  const MatchCase a{"CCCC--", 1.0, 3, 77};
  EXPECT_EQ(lines(a), lines(a));
  EXPECT_NE(lines(a), lines(MatchCase{"CCCC--", 1.0, 3, 78}));
}

// A line end at the very end adds no empty entry, so "a\nb\n" gives two lines and the counts can
// be compared directly.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Same seed, same game, from every build: whatever the compiler and the
// -march, the program prints the committed lines, head positions to the last
// bit. After a deliberate change of the rules, write the file anew with
//   vlnovec-sim --seed 8 --players CCH--- --rounds 2 | grep -v summary
TEST(Simulator, AFixedMatchPrintsTheCommittedLines) {
  const testing::ProgramRun run = testing::RunProgram(
      VLNOVEC_SIM_PATH, {"--seed", "8", "--players", "CCH---", "--rounds", "2"});
  ASSERT_TRUE(run.Started) << VLNOVEC_SIM_PATH;
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  std::vector<std::string> lines = Lines(run.Out);
  ASSERT_FALSE(lines.empty());
  // Searching backwards from position 0 can match only at the start, so this asks whether the line
  // begins with the summary key.
  EXPECT_EQ(lines.back().rfind("{\"summary\": ", 0), 0u) << lines.back();
  lines.pop_back();  // its timing differs from run to run

  const std::vector<std::string> golden = Lines(ReadFile(VLNOVEC_SIM_GOLDEN));
  // One line for each of the two rounds asked for. Without this check, two equally empty outputs
  // would count as a match.
  ASSERT_EQ(golden.size(), 2u);
  ASSERT_EQ(lines.size(), golden.size());
  for (std::size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "round " << i + 1;
}

}  // namespace
}  // namespace vlnovec::sim
