/*
 * Delays the sound through a ring of frames, so the gain can fall before a loud frame goes out.
 * Process emits the oldest frame only once the ring is full, so Flush has to follow the last
 * Process call or the tail is lost.
 */
#include "media/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace vlnovec {

namespace {
std::int16_t ToSample(float v) {
  return std::int16_t(std::clamp(std::lrint(v * 32767.0f), -32767L, 32767L));
}
}  // namespace

PeakLimiter::PeakLimiter() : ring_(kLookAheadFrames) {}

void PeakLimiter::Process(const float* frames, std::size_t count, std::vector<std::int16_t>& out) {
  for (std::size_t i = 0; i < count; ++i) {
    if (held_ == ring_.size()) Emit(out);
    const float left = frames[2 * i];
    const float right = frames[2 * i + 1];
    const float peak = std::max(std::fabs(left), std::fabs(right));
    const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
    if (needed < 1.0f) ++loud_;
    ring_[(oldest_ + held_) % ring_.size()] = {left, right, needed};
    ++held_;
  }
}

void PeakLimiter::Flush(std::vector<std::int16_t>& out) {
  while (held_ > 0) Emit(out);
}

void PeakLimiter::Emit(std::vector<std::int16_t>& out) {
  // The gain goes back up slowly, and down in a straight line that reaches
  // each loud frame's gain by the time that frame goes out.
  float gain = std::min(1.0f, gain_ + kReleasePerFrame);
  if (loud_ > 0) {
    for (std::size_t d = 0; d < held_; ++d) {
      const float needed = ring_[(oldest_ + d) % ring_.size()].Needed;
      // With gain_ at 1.0 and a frame needing 0.5 at d = 4, the step is -0.1, giving 0.9 now and
      // 0.5 five frames on. The lowest result wins.
      if (needed < gain_) gain = std::min(gain, gain_ + (needed - gain_) / float(d + 1));
    }
  }
  const Frame& frame = ring_[oldest_];
  if (frame.Needed < 1.0f) --loud_;
  // Caps a release step that would overshoot a need just above the old gain_.
  gain_ = std::min(gain, frame.Needed);
  gain = gain_;
  out.push_back(ToSample(frame.Left * gain));
  out.push_back(ToSample(frame.Right * gain));
  oldest_ = (oldest_ + 1) % ring_.size();
  --held_;
}

}  // namespace vlnovec
