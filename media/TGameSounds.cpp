/*
 * Looks up the music and the crash sound in the program's resources, hands their bytes to the two
 * players and forwards later calls to them. Prepare has to come first, because the players need
 * the audio device it opens. Reasons for failure are gathered as text and shown together; after
 * that, calls for a missing sound simply reach a closed player.
 */
#include "media/TGameSounds.h"

#include <QCoreApplication>
#include <utility>

#include "notify/MessageRequest.h"
#include "resources/Resources.h"

namespace vlnovec {

// sources_ is declared before mpMusic, so it already holds the moved-in value when its SoundFont
// is read here.
TGameSounds::TGameSounds(QWidget* parent, SoundSources sources)
    : parent_(parent), sources_(std::move(sources)), mpMusic(sources_.SoundFont) {}

TGameSounds::~TGameSounds() { Shutdown(); }

void TGameSounds::Prepare() {
  audio_ = std::make_unique<AudioSystem>();
  QString warning;
  if (!audio_->IsOpen()) {
    // One warning covers both sounds.
    warning = QCoreApplication::translate(
                  "TGameSounds",
                  "Zvukové zařízení nelze otevřít, hudba ani zvuk nárazu nejsou "
                  "k dispozici. Hra poběží bez zvuku.\nDůvod: %1")
                  .arg(QString::fromStdString(audio_->ErrorText()));
  } else {
    QStringList reasons;
    reasons << Open(mpMusic, sources_.MusicResource,
                    QCoreApplication::translate("TGameSounds",
                                                "Hudba není k dispozici, hra poběží bez ní."));
    reasons << Open(mpSound, sources_.SoundResource,
                    QCoreApplication::translate(
                        "TGameSounds", "Zvuk nárazu není k dispozici, hra poběží bez něj."));
    // Open returns an empty string for a sound that opened; left in, it would add stray blank
    // lines to the join when just one sound failed.
    reasons.removeAll(QString());
    warning = reasons.join(QStringLiteral("\n\n"));
  }
  // A single box, so that one signal while it is open ends the start.
  if (!warning.isEmpty())
    ShowMessage(parent_, MessageRequest{QMessageBox::Warning, QStringLiteral("Vlnovec"), warning,
                                        QMessageBox::Ok});
}

QString TGameSounds::Open(TMediaPlayer& player, const std::string& resource,
                          const QString& unavailable) {
  QString reason;
  if (const auto data = FindResource(resource, kRawDataResource)) {
    if (player.Open(*data)) return {};
    reason = QString::fromStdString(player.ErrorText());
  } else {
    // Only a broken build lacks its own data.
    reason = QCoreApplication::translate("TGameSounds",
                                         "chybí v programu (jeho sestavení je poškozené)");
  }
  return unavailable + u'\n' + QCoreApplication::translate("TGameSounds", "Důvod: %1").arg(reason);
}

void TGameSounds::RenderMusicAhead() { mpMusic.RenderAhead(); }

void TGameSounds::SetMusic(bool Restart) {
  mpMusic.Stop();
  if (Restart) {
    mpMusic.Rewind();
    mpMusic.Play();
  }
}

// A player that is not open does nothing, so these need no checks.
void TGameSounds::Stop() { mpSound.Stop(); }
void TGameSounds::Rewind() { mpSound.Rewind(); }
void TGameSounds::Play() { mpSound.Play(); }

// Both players let go of the mixer before audio_ closes the device. A second run, as when the
// destructor follows an explicit call, finds the players closed and audio_ null, and changes
// nothing.
void TGameSounds::Shutdown() {
  mpMusic.Stop();
  mpMusic.Close();
  mpSound.Stop();
  mpSound.Close();
  audio_.reset();
}

}  // namespace vlnovec
