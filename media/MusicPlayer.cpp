#include "media/MusicPlayer.h"

#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>

namespace vlnovec {

namespace {
// The synthesiser takes any bytes and then plays nothing, so the file is
// checked here: a Standard MIDI File begins with its header chunk.
bool IsMidiFile(const std::string& FileName) {
  std::FILE* file = std::fopen(FileName.c_str(), "rb");
  if (!file) return false;
  char tag[4] = {};
  const bool ok = std::fread(tag, 1, sizeof tag, file) == sizeof tag &&
                  std::memcmp(tag, "MThd", sizeof tag) == 0;
  std::fclose(file);
  return ok;
}
}  // namespace

MusicPlayer::MusicPlayer(std::string soundFont) : soundFont_(std::move(soundFont)) {}

MusicPlayer::~MusicPlayer() { Close(); }

bool MusicPlayer::Open(const std::string& FileName) {
  Close();
  error_.clear();
  // Without its instruments the synthesiser would fail with a vaguer reason,
  // or another MIDI back-end might take the file with sounds of its own.
  if (::access(soundFont_.c_str(), R_OK) != 0) {
    error_ = "chybí soubor se zvuky nástrojů " + soundFont_ + " (balíček timgm6mb-soundfont)";
    return false;
  }
  if (!IsMidiFile(FileName)) {
    error_ = "soubor " + FileName + " nelze číst nebo není ve formátu MIDI";
    return false;
  }
  fileName_ = FileName;
  return Load();
}

bool MusicPlayer::Load() {
  Mix_SetSoundFonts(soundFont_.c_str());
  music_ = Mix_LoadMUS(fileName_.c_str());
  if (!music_) {
    error_ = Mix_GetError();
    return false;
  }
  atStart_ = true;
  stopped_ = false;
  return true;
}

void MusicPlayer::Free() {
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void MusicPlayer::Stop() {
  if (!music_ || stopped_) return;
  // Pausing keeps the position, so a later Play goes on from there.
  if (Mix_PlayingMusic() && !Mix_PausedMusic()) {
    Mix_PauseMusic();
    stopped_ = true;
  }
}

void MusicPlayer::Rewind() {
  if (!music_ || atStart_) return;
  // This SDL_mixer cannot seek in MIDI music, and halting and playing again
  // goes on where it stopped; a fresh load is the only way back to the
  // beginning. The soundfont is read again, once per rewind after playing.
  Free();
  Load();
}

void MusicPlayer::Play() {
  if (!music_) return;
  if (stopped_) {
    Mix_ResumeMusic();
    stopped_ = false;
    return;
  }
  if (Mix_PlayingMusic()) return;
  if (!atStart_) {
    Rewind();  // it has played to its end
    if (!music_) return;
  }
  if (Mix_PlayMusic(music_, 0) == 0) atStart_ = false;
}

void MusicPlayer::Close() {
  if (!music_) return;
  Free();
  atStart_ = false;
  stopped_ = false;
}

}  // namespace vlnovec
