#include <utility>

#include "engine/TGame.h"

namespace vlnovec {

void TGame::SortRanking() {
  for (int i = 1; i <= kSlotCount; ++i) Ranking[std::size_t(i - 1)] = {i, Worm(i).Total};
  // A bubble sort: stable, so equal totals keep ascending slot order.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::size_t j = 0; j + 1 < Ranking.size(); ++j) {
      if (Ranking[j].Total < Ranking[j + 1].Total) {
        std::swap(Ranking[j], Ranking[j + 1]);
        swapped = true;
      }
    }
  }
}

}  // namespace vlnovec
