// The limiter between the synthesiser and the stored music: nothing clips,
// and what is not loud comes out as it went in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "media/PeakLimiter.h"

namespace vlnovec {
namespace {

constexpr int kFullScale = 32767;
constexpr int kCeiling = int(PeakLimiter::kCeiling * kFullScale) + 1;
// How long after a peak the gain is back: all of it regained at the release rate.
constexpr std::size_t kRecovery = std::size_t(1 / PeakLimiter::kReleasePerFrame);

struct Burst {
  const char* name;
  std::size_t at;
  std::size_t length;
  float level;
};

// A quiet stereo tone with bursts laid over it, run through the limiter in
// uneven chunks as the renderer does.
std::vector<float> Signal(std::size_t frames, const std::vector<Burst>& bursts) {
  std::vector<float> s(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) {
    s[2 * i] = 0.5f * std::sin(float(i) * 0.05f);
    s[2 * i + 1] = -0.4f * std::sin(float(i) * 0.031f);
  }
  for (const Burst& b : bursts)
    for (std::size_t i = b.at; i < b.at + b.length; ++i) s[2 * i] = (i % 2 ? -1 : 1) * b.level;
  return s;
}

std::vector<std::int16_t> Limit(const std::vector<float>& s) {
  PeakLimiter limiter;
  std::vector<std::int16_t> out;
  const std::size_t frames = s.size() / 2;
  for (std::size_t at = 0; at < frames;) {
    const std::size_t n = std::min<std::size_t>(frames - at, 700);
    limiter.Process(s.data() + 2 * at, n, out);
    at += n;
  }
  limiter.Flush(out);
  return out;
}

class Limiter : public ::testing::TestWithParam<std::vector<Burst>> {};

TEST_P(Limiter, NothingPassesTheCeilingAndTheRestIsUntouched) {
  const std::vector<Burst>& bursts = GetParam();
  const std::vector<float> in = Signal(20000, bursts);
  const std::vector<std::int16_t> out = Limit(in);
  ASSERT_EQ(out.size(), in.size());

  const auto nearBurst = [&](std::size_t frame) {
    for (const Burst& b : bursts)
      if (frame + PeakLimiter::kLookAheadFrames >= b.at && frame < b.at + b.length + kRecovery)
        return true;
    return false;
  };
  std::size_t untouched = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    ASSERT_LE(std::abs(int(out[i])), kCeiling) << "sample " << i;
    if (nearBurst(i / 2)) continue;
    // One step of rounding either way.
    ASSERT_NEAR(out[i], in[i] * kFullScale, 1.0) << "sample " << i;
    ++untouched;
  }
  EXPECT_GT(untouched, out.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Peaks, Limiter,
    ::testing::Values(std::vector<Burst>{},
                      std::vector<Burst>{{"one sample far past full scale", 5000, 1, 3.0f}},
                      std::vector<Burst>{{"a loud chord", 3000, 400, 1.25f},
                                         {"just over the ceiling", 9000, 50, 0.99f}},
                      std::vector<Burst>{{"at the very start", 0, 10, 1.5f},
                                         {"at the very end", 19990, 10, 1.5f}}));

TEST(Limiter, TheGainComesDownGraduallyBeforeAPeak) {
  std::vector<float> in(2 * 2000, 0.5f);
  in[2 * 1000] = 1.94f;  // needs half the gain
  const std::vector<std::int16_t> out = Limit(in);
  // Frame by frame the right channel (a steady 0.5) shows the gain; it steps
  // down by no more than the dip spread over the look-ahead.
  const float maxStep = 0.5f * kFullScale * 0.5f / float(PeakLimiter::kLookAheadFrames) + 2;
  for (std::size_t f = 1; f < 2000; ++f)
    ASSERT_LE(out[2 * (f - 1) + 1] - out[2 * f + 1], maxStep) << "frame " << f;
  EXPECT_LE(out[2 * 1000], kCeiling);
}

}  // namespace
}  // namespace vlnovec
