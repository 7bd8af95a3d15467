#pragma once

#include <cstdint>
#include <functional>
#include <utility>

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

// A window surface that draws nothing but tells, by pen colour, whose crash
// mark was drawn: the drawing pass draws one exactly when it scores a crash.
class CrashMarkWatcher final : public ISurface {
 public:
  using Listener = std::function<void(TColor pen)>;
  explicit CrashMarkWatcher(Listener listener) : listener_(std::move(listener)) {}
  void SetPenColor(TColor color) override { pen_ = color; }
  void SetBrushColor(TColor) override {}
  void Ellipse(int x1, int y1, int x2, int y2) override;

 private:
  Listener listener_;
  TColor pen_ = 0;
};

class HeadlessWindow final : public IGameWindow {
 public:
  explicit HeadlessWindow(CrashMarkWatcher::Listener onCrashMark)
      : window_(std::move(onCrashMark)) {}
  void LoadBackBuffer() override {}
  void InvalidateAll() override {}
  ISurface& WindowCanvas() override { return window_; }
  ISurface& BackBufferCanvas() override { return back_; }

 private:
  CrashMarkWatcher window_;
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
