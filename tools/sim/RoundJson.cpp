/*
 * Turns the results of a simulator run into single lines of JSON. RoundJson builds its line piece
 * by piece, with List writing the arrays and a small writer function formatting each item. The
 * summary and the state cost have a fixed shape, so they are formatted into a buffer instead.
 * Nothing is kept between calls, and no line ends in a newline: the caller adds it.
 */
#include "tools/sim/RoundJson.h"

#include <charconv>
#include <cstdio>

namespace vlnovec::sim {

namespace {
// Write appends one item to the text it is given; the separator goes before each item but the
// first, so an empty range gives [] and 3, 5 gives [3, 5].
template <typename Range, typename Write>
void List(std::string& out, const Range& items, Write write) {
  out += '[';
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += ", ";
    first = false;
    write(out, item);
  }
  out += ']';
}

void Number(std::string& out, std::int64_t n) { out += std::to_string(n); }

// The shortest text that reads back as the same double.
std::string Exact(double v) {
  char buffer[32];
  // to_chars writes no closing zero, so the string is built from the range up to the returned end.
  // The shortest form of a double takes at most 24 characters, which fits the buffer.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}
}  // namespace

std::string RoundJson(const RoundRecord& r) {
  std::string out = "{\"round\": " + std::to_string(r.Round) +
                    ", \"worms\": " + std::to_string(r.Worms) +
                    ", \"ticks\": " + std::to_string(r.Ticks) + ", \"delays\": ";
  List(out, r.Delays, Number);
  out += ", \"out\": ";
  List(out, r.Out, [](std::string& o, const ScoredOut& s) {
    o += '[' + std::to_string(s.Tick) + ", " + std::to_string(s.Slot) + ", " +
         std::to_string(s.RoundScore) + ']';
  });
  out += ", \"survivors\": ";
  List(out, r.Survivors, Number);
  out += ", \"roundScores\": ";
  List(out, r.RoundScores, Number);
  out += ", \"totals\": ";
  List(out, r.Totals, Number);
  out += ", \"ranking\": ";
  List(out, r.Ranking, [](std::string& o, const TRankEntry& e) {
    o += '[' + std::to_string(e.Slot) + ", " + std::to_string(e.Total) + ']';
  });
  out += ", \"heads\": ";
  List(out, r.Heads, [](std::string& o, const HeadPosition& h) {
    o += '[' + Exact(h.X) + ", " + Exact(h.Y) + ']';
  });
  out += '}';
  return out;
}

std::string SummaryJson(std::int32_t rounds, std::int64_t ticks, double seconds) {
  // 5000 ticks in 0.25 seconds give 20000.0. A time of 0 gives 0.0, since dividing by it would
  // yield infinity, which JSON has no number for.
  const double perSecond = seconds > 0 ? double(ticks) / seconds : 0.0;
  char buffer[160];
  std::snprintf(buffer, sizeof buffer,
                "{\"summary\": {\"rounds\": %d, \"ticks\": %lld, \"seconds\": %.6f, "
                "\"ticksPerSecond\": %.1f}}",
                int(rounds), static_cast<long long>(ticks), seconds, perSecond);
  return buffer;
}

std::string StateCostJson(const StateCost& cost) {
  // With no saves the divisor is 1, so the averages come out as 0 over 1 and not as 0 over 0. With
  // 800 saves taking 0.004 seconds in all, the line says 5.000 microseconds per save.
  const double calls = cost.Saves > 0 ? double(cost.Saves) : 1.0;
  char buffer[200];
  std::snprintf(buffer, sizeof buffer,
                "{\"stateBench\": {\"saves\": %lld, \"saveMicroseconds\": %.3f, "
                "\"restoreMicroseconds\": %.3f, \"stampsAtMost\": %zu}}",
                static_cast<long long>(cost.Saves), cost.SaveSeconds / calls * 1e6,
                cost.RestoreSeconds / calls * 1e6, cost.StampsAtMost);
  return buffer;
}

}  // namespace vlnovec::sim
