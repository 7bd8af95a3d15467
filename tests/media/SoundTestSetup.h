#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace vlnovec::testing {

// Points the user's temporary folder at a fresh empty folder and picks SDL's
// audio driver, for as long as it lives.
class SoundTestSetup {
 public:
  explicit SoundTestSetup(const char* audioDriver)
      : oldTmp_(qgetenv("TMPDIR")), oldDriver_(qgetenv("SDL_AUDIODRIVER")) {
    qputenv("TMPDIR", QFile::encodeName(temp_.path()));
    qputenv("SDL_AUDIODRIVER", audioDriver);
  }
  ~SoundTestSetup() {
    Restore("TMPDIR", oldTmp_);
    Restore("SDL_AUDIODRIVER", oldDriver_);
  }
  SoundTestSetup(const SoundTestSetup&) = delete;
  SoundTestSetup& operator=(const SoundTestSetup&) = delete;

  QString TempFolder() const { return QDir(temp_.path()).canonicalPath(); }
  QStringList TempFiles() const {
    return QDir(temp_.path()).entryList(QDir::Files | QDir::System, QDir::Name);
  }

 private:
  static void Restore(const char* name, const QByteArray& value) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }

  QByteArray oldTmp_;
  QByteArray oldDriver_;
  QTemporaryDir temp_;
};

}  // namespace vlnovec::testing
