#include "media/TGameSounds.h"

#include <unistd.h>

#include <QCoreApplication>
#include <utility>

#include "media/ExtractResource.h"
#include "notify/MessageRequest.h"

namespace vlnovec {

TGameSounds::TGameSounds(QWidget* parent, SoundSources sources)
    : parent_(parent), sources_(std::move(sources)), mpMusic(sources_.SoundFont) {}

TGameSounds::~TGameSounds() { Shutdown(); }

void TGameSounds::Prepare() {
  MusicFile_ = ExtractResource(parent_, sources_.MusicResource, "mid");
  if (!MusicFile_.empty())
    OpenPlayer(
        mpMusic, MusicFile_,
        QCoreApplication::translate("TGameSounds", "Hudba není k dispozici, hra poběží bez ní."));
  SoundFile_ = ExtractResource(parent_, sources_.SoundResource, "wav");
  if (!SoundFile_.empty())
    OpenPlayer(mpSound, SoundFile_,
               QCoreApplication::translate("TGameSounds",
                                           "Zvuk nárazu není k dispozici, hra poběží bez něj."));
}

void TGameSounds::OpenPlayer(TMediaPlayer& player, const std::string& file,
                             const QString& unavailable) {
  if (!audio_) audio_ = std::make_unique<AudioSystem>();
  if (!audio_->IsOpen()) {
    // One warning covers both sounds.
    if (!deviceReported_)
      Warn(QCoreApplication::translate(
               "TGameSounds",
               "Zvukové zařízení nelze otevřít, hudba ani zvuk nárazu nejsou "
               "k dispozici. Hra poběží bez zvuku.\nDůvod: %1")
               .arg(QString::fromStdString(audio_->ErrorText())));
    deviceReported_ = true;
    return;
  }
  if (!player.Open(file))
    Warn(unavailable + u'\n' +
         QCoreApplication::translate("TGameSounds", "Důvod: %1")
             .arg(QString::fromStdString(player.ErrorText())));
}

void TGameSounds::Warn(const QString& text) {
  ShowMessage(parent_, MessageRequest{QMessageBox::Warning, QStringLiteral("Vlnovec"), text,
                                      QMessageBox::Ok});
}

void TGameSounds::RenderMusicAhead() {
  if (!MusicFile_.empty()) mpMusic.RenderAhead();
}

void TGameSounds::SetMusic(bool Restart) {
  if (MusicFile_.empty()) return;
  mpMusic.Stop();
  if (Restart) {
    mpMusic.Rewind();
    mpMusic.Play();
  }
}

void TGameSounds::Stop() {
  if (!SoundFile_.empty()) mpSound.Stop();
}

void TGameSounds::Rewind() {
  if (!SoundFile_.empty()) mpSound.Rewind();
}

void TGameSounds::Play() {
  if (!SoundFile_.empty()) mpSound.Play();
}

void TGameSounds::Shutdown() {
  CloseAndDelete(mpMusic, MusicFile_);
  CloseAndDelete(mpSound, SoundFile_);
  audio_.reset();
}

void TGameSounds::DeleteFiles() {
  for (std::string* file : {&MusicFile_, &SoundFile_}) {
    if (!file->empty()) ::unlink(file->c_str());
    file->clear();
  }
}

void TGameSounds::CloseAndDelete(TMediaPlayer& player, std::string& file) {
  if (file.empty()) return;
  player.Stop();
  player.Close();
  ::unlink(file.c_str());  // a file that will not go simply stays
  file.clear();
}

}  // namespace vlnovec
