#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/TWorm.h"

namespace vlnovec {

class IRandom;

inline constexpr int kSlotCount = 6;

// What is kept of a slot between runs: its player.
struct SlotSettings {
  std::string Name;
  std::uint16_t KeyLeft = 0;
  std::uint16_t KeyRight = 0;
  bool Active = false;
  bool Human = false;

  friend bool operator==(const SlotSettings&, const SlotSettings&) = default;
};

using AllSlotSettings = std::array<SlotSettings, kSlotCount>;

// The fixed colour of slot 1..6.
TColor SlotColor(int slot);

// The players a fresh installation starts with.
const AllSlotSettings& DefaultSlotSettings();

// Builds the six slots in slot order (each draws its ProbeLength), then sets
// every slot's Human and Active.
std::vector<TWorm> BuildSlots(const AllSlotSettings& settings, IRandom& random);

}  // namespace vlnovec
