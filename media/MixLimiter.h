#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/PeakLimiter.h"

namespace vlnovec {

// The last stage of the mix. Every sound enters SDL_mixer's mix at
// 1/kMixHeadroom of its level, so that the music and the crash sound at their
// loudest add up without the mixer clamping the sum; here the sum is brought
// back to its level through a PeakLimiter, so a crash over a loud chord is
// turned down smoothly instead of clipping. The output lags by the limiter's
// look-ahead. Samples are taken in pairs, each pair under one gain, so any
// channel layout stays under the ceiling.
class MixLimiter {
 public:
  MixLimiter();

  // For Mix_SetPostMix; self is the MixLimiter.
  static void PostMix(void* self, std::uint8_t* stream, int bytes);
  // Limits count 16-bit samples in place.
  void Process(std::int16_t* samples, std::size_t count);

 private:
  PeakLimiter limiter_;
  std::vector<float> in_;
  std::vector<std::int16_t> out_;  // limited samples not yet handed out
};

}  // namespace vlnovec
