#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vlnovec {

class ISurface;

// One dot a tick drew: a head's stamp, or the crash mark of a worm that went
// out, around the pixel (X, Y) in the slot's colours.
struct TStamp {
  std::uint8_t Slot = 1;
  bool Crash = false;
  std::int16_t X = 0;
  std::int16_t Y = 0;
  friend bool operator==(const TStamp&, const TStamp&) = default;
};

// A slot and the points it was given.
struct TScored {
  std::int32_t Slot = 0;
  std::int32_t Points = 0;
  friend bool operator==(const TScored&, const TScored&) = default;
};

// What one tick did, in the order it did it.
struct TTickEvents {
  std::vector<TStamp> Stamps;
  // Worms whose going out was scored in this tick.
  std::vector<TScored> Out;
  bool RoundEnded = false;
  // The round had been called off ("Přerušit hru?" answered yes): nobody
  // went out by their own doing.
  bool Abandoned = false;
  // When the round ended: the worms still in, with what the end gave them.
  std::vector<TScored> Survivors;
  friend bool operator==(const TTickEvents&, const TTickEvents&) = default;
};

// Draws stamps as the rules drew them, in order: the same stamps give the
// same picture, so a round's stamps redraw it.
void DrawStamps(ISurface& surface, std::span<const TStamp> stamps);

}  // namespace vlnovec
