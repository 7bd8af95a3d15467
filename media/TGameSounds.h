#pragma once

#include <QString>
#include <QStringList>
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
// and the crash sound mpSound, each played straight from the program's own
// data, so nothing is written anywhere. A sound is there exactly when its
// player opened; one that would not stays silent for the whole run.
class TGameSounds final : public ICrashSound {
 public:
  explicit TGameSounds(QWidget* parent, SoundSources sources = {});
  ~TGameSounds() override;
  TGameSounds(const TGameSounds&) = delete;
  TGameSounds& operator=(const TGameSounds&) = delete;

  // Opens both sounds, music first. Whatever went wrong is told in one
  // warning box at most.
  void Prepare();
  bool MusicPresent() const { return mpMusic.IsOpen(); }
  bool SoundPresent() const { return mpSound.IsOpen(); }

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

  // Stops and closes each player, music first, then the device. Runs at
  // most once; destruction does it if nobody did.
  void Shutdown();

 private:
  // The reason a sound is missing, for the warning; empty when it opened.
  QString Open(TMediaPlayer& player, const std::string& resource, const QString& unavailable);

  QWidget* parent_;
  SoundSources sources_;
  // Declared before the players so that they close before the device does.
  std::unique_ptr<AudioSystem> audio_;
  MusicPlayer mpMusic;
  SoundPlayer mpSound;
};

}  // namespace vlnovec
