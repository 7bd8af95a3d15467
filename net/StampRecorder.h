#pragma once

#include <vector>

#include "engine/Surface.h"
#include <cstdint>

namespace vlnovec::net {

// One dot a tick drew: a head's stamp, or the crash mark of a worm that went
// out, around the pixel (X, Y) in the slot's colours.
struct Stamp {
  std::uint8_t Slot = 1;
  bool Crash = false;
  std::int16_t X = 0;
  std::int16_t Y = 0;
  friend bool operator==(const Stamp&, const Stamp&) = default;
};

// Stands in for an off-screen copy: passes every drawing on and keeps, as
// stamps, what a tick drew there.
class StampRecorder final : public ISurface {
 public:
  explicit StampRecorder(ISurface& inner) : inner_(inner) {}

  void SetPenColor(TColor color) override;
  void SetBrushColor(TColor color) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

  // What was drawn since the last call.
  std::vector<Stamp> Take();

 private:
  ISurface& inner_;
  TColor pen_ = 0;
  TColor brush_ = 0;
  std::vector<Stamp> stamps_;
};

}  // namespace vlnovec::net
