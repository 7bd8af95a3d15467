#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace vlnovec {

class IRandom;

// One player slot and the worm it steers in a round.
class TWorm {
 public:
  // Draws ProbeLength from the generator, so building the six slots in slot
  // order right after seeding gives every run its own, repeatable, reach.
  TWorm(TColor color, std::uint16_t keyLeft, std::uint16_t keyRight, std::string name,
        IRandom& random);

  bool Alive = false;
  bool Active = false;
  bool Human = false;
  bool Crashed = false;
  std::int32_t Total = 0;
  std::int32_t RoundScore = 0;
  double X = 0.0;
  double Y = 0.0;
  double Heading = 0.0;  // radians; step vector (sin, cos); never wrapped
  bool TurnLeft = false;
  bool TurnRight = false;
  std::uint16_t KeyLeft = 0;
  std::uint16_t KeyRight = 0;
  TColor FillColor = 0;
  TColor Color = 0;
  std::string Name;  // UTF-8
  std::int32_t WanderCount = 0;
  std::int32_t WanderLimit = 0;
  std::int32_t ProbeLength = 0;

  friend bool operator==(const TWorm&, const TWorm&) = default;
};

}  // namespace vlnovec
