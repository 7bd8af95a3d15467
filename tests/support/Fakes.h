/*
 * Replaces the window, clock, random numbers and crash sound with objects that a test steers and
 * reads back. Input goes in through queued numbers and a hand-set time; what the code under test
 * did piles up in public logs and counters. A surface keeps its current pen and brush between
 * calls and stamps both on each ellipse, so the colours must be set before the draw.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <stdexcept>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameSeams.h"
#include "engine/Random.h"

namespace vlnovec::testing {

// Hands out the numbers it was given, in order, and fails loudly when a test
// draws more than it expected.
class ScriptedRandom final : public IRandom {
 public:
  ScriptedRandom(std::initializer_list<std::int32_t> values) : values_(values) {}
  void Push(std::int32_t v) { values_.push_back(v); }
  std::int32_t Random(std::int32_t n) override {
    if (values_.empty()) throw std::logic_error("ScriptedRandom: no value left");
    const std::int32_t v = values_.front();
    values_.pop_front();
    // For n = 3 the values 0, 1 and 2 pass and 3 throws. A refused value has already left the
    // queue and adds nothing to requests.
    if (v < 0 || v >= n) throw std::logic_error("ScriptedRandom: value outside 0..n-1");
    requests.push_back(n);
    return v;
  }
  std::vector<std::int32_t> requests;  // the n of every draw, in order

 private:
  std::deque<std::int32_t> values_;
};

class FakeClock final : public IClock {
 public:
  std::uint32_t now = 0;
  std::uint32_t TickCount() override { return now; }
};

struct EllipseCall {
  int x1, y1, x2, y2;
  TColor pen, brush;
  bool operator==(const EllipseCall&) const = default;
};

class RecordingSurface final : public ISurface {
 public:
  void SetPenColor(TColor c) override { pen = c; }
  void SetBrushColor(TColor c) override { brush = c; }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    calls.push_back({x1, y1, x2, y2, pen, brush});
  }
  TColor pen = 0, brush = 0;
  std::vector<EllipseCall> calls;
};

class FakeWindow final : public IGameWindow {
 public:
  // Loading drops the recorded ellipses, so backBuffer.calls holds just what was drawn since the
  // last load.
  void LoadBackBuffer() override { ++backLoads; backBuffer.calls.clear(); }
  void InvalidateAll() override { ++invalidations; }
  ISurface& WindowCanvas() override { return window; }
  ISurface& BackBufferCanvas() override { return backBuffer; }
  int backLoads = 0;
  int invalidations = 0;
  RecordingSurface window;
  RecordingSurface backBuffer;
};

// The three calls share one string, so a test can check their order: stop, rewind, play reads
// "SRP".
class RecordingCrashSound final : public ICrashSound {
 public:
  void Stop() override { log.push_back('S'); }
  void Rewind() override { log.push_back('R'); }
  void Play() override { log.push_back('P'); }
  std::string log;
};

}  // namespace vlnovec::testing
