#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vlnovec {

// Turns the synthesiser's stereo float output into 16-bit samples without
// clipping: where a peak would pass the ceiling, the gain comes down smoothly
// over the frames before it (it looks ahead) and goes back up after it.
// Everything below the ceiling comes out as it went in. The output lags the
// input by the look-ahead.
class PeakLimiter {
 public:
  static constexpr std::size_t kLookAheadFrames = 128;  // under 6 ms at 22 kHz
  static constexpr float kCeiling = 0.97f;                // of full scale
  static constexpr float kReleasePerFrame = 1.0f / 1024;  // gain regained each frame

  PeakLimiter();

  // Takes count interleaved stereo frames and appends the frames that have
  // passed the look-ahead to out.
  void Process(const float* frames, std::size_t count, std::vector<std::int16_t>& out);
  // Appends the frames still held back: the input has ended.
  void Flush(std::vector<std::int16_t>& out);

 private:
  struct Frame {
    float Left;
    float Right;
    float Needed;  // the largest gain that keeps this frame under the ceiling
  };

  void Emit(std::vector<std::int16_t>& out);

  std::vector<Frame> ring_;
  std::size_t oldest_ = 0;
  std::size_t held_ = 0;
  std::size_t loud_ = 0;  // held frames that need less than full gain
  float gain_ = 1.0f;
};

}  // namespace vlnovec
