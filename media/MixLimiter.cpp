#include "media/MixLimiter.h"

#include <algorithm>

#include "media/AudioSystem.h"

namespace vlnovec {

MixLimiter::MixLimiter() : out_(2 * PeakLimiter::kLookAheadFrames, 0) {
  // Room for a few buffers, so that the audio thread does not allocate.
  in_.reserve(8 * kMixBufferFrames);
  out_.reserve(8 * kMixBufferFrames + out_.size());
}

void MixLimiter::PostMix(void* self, std::uint8_t* stream, int bytes) {
  static_cast<MixLimiter*>(self)->Process(reinterpret_cast<std::int16_t*>(stream),
                                          std::size_t(bytes) / sizeof(std::int16_t));
}

void MixLimiter::Process(std::int16_t* samples, std::size_t count) {
  const std::size_t frames = count / 2;
  in_.resize(2 * frames);
  for (std::size_t i = 0; i < 2 * frames; ++i) in_[i] = float(samples[i]) * kMixHeadroom / 32767.0f;
  limiter_.Process(in_.data(), frames, out_);
  // The look-ahead held back at the start comes out as silence, so every
  // buffer out is as long as the one that came in.
  const std::size_t ready = std::min(out_.size(), 2 * frames);
  std::copy_n(out_.begin(), ready, samples);
  out_.erase(out_.begin(), out_.begin() + std::ptrdiff_t(ready));
}

}  // namespace vlnovec
