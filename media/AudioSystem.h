#pragma once

#include <memory>
#include <string>

namespace vlnovec {

// The synthesiser renders the music at the mixing rate, and at 44100 Hz it
// alone would cost twice the CPU of the whole rest of the game; the General
// MIDI soundfont's samples hold little above what 22050 Hz carries.
inline constexpr int kMixFrequency = 22050;
// About 46 ms a buffer: short enough for a crash to sound at once, long
// enough that the synthesiser keeps up while the game loop runs.
inline constexpr int kMixBufferFrames = 1024;
// Each sound enters the mix at this fraction of its level and the mixed sum
// is brought back up under a limiter (MixLimiter), so that sounds that play
// together never clip.
inline constexpr int kMixHeadroom = 2;

class MixLimiter;

// SDL's audio and the mixer, open for as long as this object lives: the
// output device, stereo 16-bit at kMixFrequency, with one mixing channel kept
// for the crash sound at 1/kMixHeadroom of its volume, and the MixLimiter
// last in the mix. Only one should exist at a time.
class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool IsOpen() const { return open_; }
  // Why the device could not be opened (SDL's own words).
  const std::string& ErrorText() const { return error_; }

 private:
  bool sdlStarted_ = false;
  bool open_ = false;
  std::string error_;
  std::unique_ptr<MixLimiter> limiter_;
};

// The channel that no automatic channel choice takes; the crash sound plays on it.
inline constexpr int kCrashChannel = 0;

}  // namespace vlnovec
