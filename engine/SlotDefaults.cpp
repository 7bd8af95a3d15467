/*
 * Supplies the starting players and slot colours, and turns settings into worms. Slots count from
 * 1 and the arrays from 0, hence the slot - 1 throughout. BuildSlots joins each slot's fixed
 * colour to the name and keys from its settings.
 */
#include "engine/SlotDefaults.h"

#include <stdexcept>

namespace vlnovec {

namespace {
constexpr std::array<TColor, kSlotCount> kSlotColors = {
    Rgb(250, 100, 100), Rgb(100, 250, 100), Rgb(100, 100, 250),
    Rgb(250, 250, 100), Rgb(100, 250, 250), Rgb(250, 100, 250),
};
}  // namespace

TColor SlotColor(int slot) {
  // The array's operator[] does not check its index, so slot 0 or 7 has to be stopped here.
  if (slot < 1 || slot > kSlotCount) throw std::out_of_range("slot");
  return kSlotColors[std::size_t(slot - 1)];
}

const AllSlotSettings& DefaultSlotSettings() {
  // Virtual-key codes: arrows 37/39, V 86, B 66, Shift 16, Ctrl 17, ~ 192,
  // 1 49, F5 116, F6 117, Page Down 34, Page Up 33.
  static const AllSlotSettings defaults = {{
      {"Kuna Skokanka", 37, 39, true, true},
      {"Vilda Pražma", 86, 66, true, false},
      {"Ota Bludička", 16, 17, false, false},
      {"Tonda Drátek", 192, 49, false, false},
      {"Bóža Vrtule", 116, 117, false, false},
      {"Jíra Kompas", 34, 33, false, false},
  }};
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  return defaults;
}

std::vector<TWorm> BuildSlots(const AllSlotSettings& settings, IRandom& random) {
  std::vector<TWorm> worms;
  worms.reserve(kSlotCount);
  // The order matters: the worms share one random source, so another order would give the same
  // seed's draws to different slots.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const SlotSettings& s = settings[std::size_t(slot - 1)];
    worms.emplace_back(SlotColor(slot), s.KeyLeft, s.KeyRight, s.Name, random);
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    worms[std::size_t(slot - 1)].Human = settings[std::size_t(slot - 1)].Human;
    worms[std::size_t(slot - 1)].Active = settings[std::size_t(slot - 1)].Active;
  }
  return worms;
}

}  // namespace vlnovec
