// What the region of a pair of ticks' repaint costs: the boxes of six worms'
// heads (and as many crash marks), joined into the region Qt paints and
// flushes, once box by box into a fresh vector and QRegion as the window
// did before, and once from kept buffers in one go (BoxRegion). Prints the
// median of five runs, in nanoseconds per pair of ticks.
#include <QRegion>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/view/BoxRegion.h"

namespace {

constexpr int kRuns = 5;
constexpr int kPairs = 200000;

// Heads that moved two steps, anywhere in the arena in slot order, and
// crash marks around them; the same every run.
std::vector<QRect> Boxes(int heads, int marks, std::uint32_t& seed) {
  const auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % std::uint32_t(range));
  };
  std::vector<QRect> boxes;
  for (int i = 0; i < heads; ++i) boxes.emplace_back(next(790), next(590), 9, 9);
  for (int i = 0; i < marks; ++i) {
    const QRect head = boxes[std::size_t(i)];
    boxes.emplace_back(head.x() - 4, head.y() - 4, 16, 16);
  }
  return boxes;
}

template <typename Build>
double NanosecondsPerPair(const std::vector<std::vector<QRect>>& pairs, Build build) {
  std::vector<double> runs;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    std::size_t rects = 0;
    for (int i = 0; i < kPairs; ++i) rects += std::size_t(build(pairs[std::size_t(i) % pairs.size()]));
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    runs.push_back(took.count() / kPairs);
    if (rects == 0) std::puts("");  // keeps the work from being optimised away
  }
  std::sort(runs.begin(), runs.end());
  return runs[kRuns / 2];
}

}  // namespace

int main() {
  for (const auto& [heads, marks] : {std::pair{6, 0}, std::pair{6, 6}}) {
    std::vector<std::vector<QRect>> pairs;
    std::uint32_t seed = 1;
    for (int pair = 0; pair < 64; ++pair) pairs.push_back(Boxes(heads, marks, seed));
    const double oneByOne = NanosecondsPerPair(pairs, [](const std::vector<QRect>& boxes) {
      std::vector<QRect> taken = boxes;  // handed over in a vector of its own
      QRegion region;
      for (const QRect& box : taken) region += box;
      return region.rectCount();
    });
    std::vector<QRect> kept;
    vlnovec::BoxRegion built;
    const double inOneGo = NanosecondsPerPair(pairs, [&](const std::vector<QRect>& boxes) {
      kept.clear();
      kept.insert(kept.end(), boxes.begin(), boxes.end());
      return built.Build(kept).rectCount();
    });
    std::printf("%d boxes: box by box %.0f ns, in one go %.0f ns a pair of ticks (median of %d)\n",
                heads + marks, oneByOne, inOneGo, kRuns);
  }
  return 0;
}
