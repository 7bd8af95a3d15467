#pragma once

#include <QString>
#include <memory>
#include <string>

#include "engine/GameSeams.h"
#include "media/AudioSystem.h"
#include "media/MusicPlayer.h"
#include "media/SoundPlayer.h"

class QWidget;

namespace vlnovec {

// Where the two sounds come from; tests change it to provoke failures.
struct SoundSources {
  std::string MusicResource = "RCDATA_MID1";
  std::string SoundResource = "RCDATA_WAV1";
  std::string SoundFont = kSoundFontPath;
};

// The game window's two sounds from start-up to shutdown: the music mpMusic
// and the crash sound mpSound, each played from its own temporary file. A
// sound is there exactly when its file path is not empty. A sound whose file
// was made but whose player would not open stays silent for the whole run,
// after one warning; its file is still deleted at the end.
class TGameSounds final : public ICrashSound {
 public:
  explicit TGameSounds(QWidget* parent, SoundSources sources = {});
  ~TGameSounds() override;
  TGameSounds(const TGameSounds&) = delete;
  TGameSounds& operator=(const TGameSounds&) = delete;

  // Writes both sounds to temporary files and opens them, music first.
  void Prepare();
  const std::string& MusicFile() const { return MusicFile_; }
  const std::string& SoundFile() const { return SoundFile_; }

  // Starts rendering the music ahead, once the window is up; a match that
  // starts earlier starts it too.
  void RenderMusicAhead();
  bool MusicRendered() const { return mpMusic.IsRendered(); }
  // Stops the music and, with Restart, plays it again from its beginning.
  void SetMusic(bool Restart);

  // The crash sound, as DrawWorm restarts it.
  void Stop() override;
  void Rewind() override;
  void Play() override;

  // Stops and closes each player, music first, and deletes its file. Runs at
  // most once; destruction does it if nobody did.
  void Shutdown();
  // Deletes both temporary files and nothing more: for a process that is
  // already on its way out, where the players may no longer be safe to
  // touch.
  void DeleteFiles();

 private:
  void OpenPlayer(TMediaPlayer& player, const std::string& file, const QString& unavailable);
  void Warn(const QString& text);
  static void CloseAndDelete(TMediaPlayer& player, std::string& file);

  QWidget* parent_;
  SoundSources sources_;
  // Declared before the players so that they close before the device does.
  std::unique_ptr<AudioSystem> audio_;
  MusicPlayer mpMusic;
  SoundPlayer mpSound;
  std::string MusicFile_;
  std::string SoundFile_;
  bool deviceReported_ = false;
};

}  // namespace vlnovec
