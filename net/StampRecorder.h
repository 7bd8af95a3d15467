#pragma once

#include <vector>

#include "engine/Surface.h"
#include "net/Messages.h"

namespace vlnovec::net {

// Stands in for the host's off-screen copy: passes every drawing on and
// keeps, as stamps, what a tick drew there, so the guests can draw the same.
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
