/*
 * Lets a TGame run without display, sound or passing time: the window hands out two canvases whose
 * drawing calls do nothing, the sound calls do nothing, and the clock always reads 0.
 */
#pragma once

#include <cstdint>

#include "engine/Clock.h"
#include "engine/GameSeams.h"
#include "engine/Surface.h"

namespace vlnovec::sim {

// Draws nothing.
class NullSurface final : public ISurface {
 public:
  void SetPenColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void Ellipse(int, int, int, int) override {}
};

class HeadlessWindow final : public IGameWindow {
 public:
  void LoadBackBuffer() override {}
  void InvalidateAll() override {}
  // Both canvases are members, so a reference handed out here stays good only while the window
  // lives.
  ISurface& WindowCanvas() override { return window_; }
  ISurface& BackBufferCanvas() override { return back_; }

 private:
  NullSurface window_;
  NullSurface back_;
};

// Every tick is due in the simulator, so time does not matter.
class StoppedClock final : public IClock {
 public:
  std::uint32_t TickCount() override { return 0; }
};

class SilentCrashSound final : public ICrashSound {
 public:
  void Stop() override {}
  void Rewind() override {}
  void Play() override {}
};

}  // namespace vlnovec::sim
