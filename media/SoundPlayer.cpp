#include "media/SoundPlayer.h"

#include <SDL_mixer.h>

#include "media/AudioSystem.h"

namespace vlnovec {

SoundPlayer::~SoundPlayer() { Close(); }

bool SoundPlayer::Open(std::span<const std::uint8_t> Data) {
  Close();
  error_.clear();
  // Decoded into a chunk of its own, so Data need not outlive this call.
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(Data.data(), int(Data.size())), 1);
  if (!chunk_) {
    error_ = Mix_GetError();
    return false;
  }
  return true;
}

void SoundPlayer::Stop() {
  if (!chunk_ || stopped_) return;
  // Pausing keeps the position, so a later Play goes on from there.
  if (Mix_Playing(kCrashChannel) && !Mix_Paused(kCrashChannel)) {
    Mix_Pause(kCrashChannel);
    stopped_ = true;
  }
}

void SoundPlayer::Rewind() {
  if (!chunk_) return;
  // A chunk always starts at its beginning, so dropping the playback is enough.
  Mix_HaltChannel(kCrashChannel);
  stopped_ = false;
}

void SoundPlayer::Play() {
  if (!chunk_) return;
  if (stopped_) {
    Mix_Resume(kCrashChannel);
    stopped_ = false;
    return;
  }
  if (Mix_Playing(kCrashChannel)) return;
  Mix_PlayChannel(kCrashChannel, chunk_, 0);
}

void SoundPlayer::Close() {
  if (!chunk_) return;
  Mix_HaltChannel(kCrashChannel);
  Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  stopped_ = false;
}

}  // namespace vlnovec
