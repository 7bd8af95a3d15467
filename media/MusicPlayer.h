#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "media/PlayState.h"
#include "media/TMediaPlayer.h"

namespace vlnovec {

class MidiRenderer;

// Debian's General MIDI soundfont (package timgm6mb-soundfont): small, and
// read once per run, while the music is rendered.
inline constexpr const char* kSoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The match music: a Standard MIDI File's bytes rendered ahead through the given
// soundfont and played from memory as SDL_mixer's music. Rendering starts
// with RenderAhead or the first Play, whichever comes first, and runs far
// faster than playback, so the music starts at once either way; rewinding
// only moves back to the first sample. Needs an open AudioSystem.
class MusicPlayer final : public TMediaPlayer {
 public:
  explicit MusicPlayer(std::string soundFont = kSoundFontPath);
  ~MusicPlayer() override;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  bool Open(std::span<const std::uint8_t> Data) override;
  void Stop() override;
  void Rewind() override;
  void Play() override;
  void Close() override;
  bool IsOpen() const override { return renderer_ != nullptr; }

  // Starts rendering the opened music now, while nothing else needs the CPU.
  void RenderAhead();
  // Whether all of it is rendered (or the rendering gave up).
  bool IsRendered() const;

 private:
  static void Mix(void* self, std::uint8_t* stream, int bytes);
  void Mix(std::int16_t* out, std::size_t frames);
  // Where the music ends once it is all rendered; 0 while it is not.
  std::size_t KnownEnd() const;

  std::string soundFont_;
  std::unique_ptr<MidiRenderer> renderer_;
  int outputChannels_ = 2;
  std::size_t leadFrames_ = 0;  // how far the renderer must be ahead: a second
  // Shared with the audio thread, which alone moves the position on while
  // playing.
  PlayState state_;
};

}  // namespace vlnovec
