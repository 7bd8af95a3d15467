// Position-to-pixel rounding: halves go to the even neighbour.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/Rounding.h"

namespace vlnovec {
namespace {

// Checks RoundHalfEven against hand-picked values, then against std::nearbyint, which also sends
// halves to the even neighbour in the default rounding mode.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double v;
    std::int32_t r;
  } cases[] = {{102.5, 102}, {103.5, 104}, {12.5, 12}, {0.5, 0},        {-0.5, 0},
               {-1.5, -2},   {-2.5, -2},   {2.4999999999999996, 2},     {2.5000000000000004, 3},
               {799.5, 800}, {-0.49, 0},   {1e9 + 0.5, 1000000000},     {-1e9 - 1.5, -1000000002},
               {0.49999999999999994, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.r) << c.v;
}

TEST(Rounding, AgreesWithTheLibraryForAnyPosition) {
  std::mt19937_64 gen(3);
  std::uniform_real_distribution<double> any(-3000, 3000);
  for (int i = 0; i < 1000000; ++i) {
    double v = any(gen);
    // Random doubles hardly ever land on a half, so every third value is moved onto one: -7.3
    // becomes -8 + 0.5 = -7.5 and must round to -8.
    if (i % 3 == 0) v = std::floor(v) + 0.5;
    ASSERT_EQ(RoundHalfEven(v), static_cast<std::int32_t>(std::nearbyint(v))) << v;
  }
}

}  // namespace
}  // namespace vlnovec
