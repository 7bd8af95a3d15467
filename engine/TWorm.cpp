#include "engine/TWorm.h"

#include <utility>

#include "engine/Random.h"

namespace vlnovec {

namespace {
constexpr std::int32_t kProbeLengthMin = 32;
constexpr std::int32_t kProbeLengthSpan = 32;
}  // namespace

TWorm::TWorm(TColor color, std::uint16_t keyLeft, std::uint16_t keyRight, std::string name,
             IRandom& random) {
  // The fill halves the whole colour value at once, as the dialogs' name
  // backgrounds expect.
  FillColor = color / 2;
  Color = color;
  KeyLeft = keyLeft;
  KeyRight = keyRight;
  Active = true;
  Alive = true;
  Name = std::move(name);
  Human = true;
  WanderCount = 0;
  WanderLimit = 0;
  ProbeLength = random.Random(kProbeLengthSpan) + kProbeLengthMin;
}

}  // namespace vlnovec
