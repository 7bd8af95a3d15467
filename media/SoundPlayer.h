#pragma once

#include "media/TMediaPlayer.h"

struct Mix_Chunk;

namespace vlnovec {

// The crash sound: a WAV file's bytes decoded once and played on the
// mixing channel kept for it, so one crash sound is heard at a time. Needs
// an open AudioSystem.
class SoundPlayer final : public TMediaPlayer {
 public:
  SoundPlayer() = default;
  ~SoundPlayer() override;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool Open(std::span<const std::uint8_t> Data) override;
  void Stop() override;
  void Rewind() override;
  void Play() override;
  void Close() override;
  bool IsOpen() const override { return chunk_ != nullptr; }

 private:
  Mix_Chunk* chunk_ = nullptr;
  bool stopped_ = false;  // held part-way by Stop
};

}  // namespace vlnovec
