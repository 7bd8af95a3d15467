#pragma once

#include <string>

#include "media/TMediaPlayer.h"

struct _Mix_Music;

namespace vlnovec {

// Debian's General MIDI soundfont (package timgm6mb-soundfont): small, and
// loaded on every opening.
inline constexpr const char* kSoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The match music: a Standard MIDI File played by SDL_mixer's MIDI
// synthesiser through the given soundfont. Needs an open AudioSystem.
class MusicPlayer final : public TMediaPlayer {
 public:
  explicit MusicPlayer(std::string soundFont = kSoundFontPath);
  ~MusicPlayer() override;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  bool Open(const std::string& FileName) override;
  void Stop() override;
  void Rewind() override;
  void Play() override;
  void Close() override;
  bool IsOpen() const override { return music_ != nullptr; }

 private:
  bool Load();
  void Free();

  std::string soundFont_;
  std::string fileName_;
  _Mix_Music* music_ = nullptr;
  bool atStart_ = false;  // loaded and not played since
  bool stopped_ = false;  // held part-way by Stop
};

}  // namespace vlnovec
