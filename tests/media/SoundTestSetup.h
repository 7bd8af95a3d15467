#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace vlnovec::testing {

// Points the user's temporary folder at a fresh empty folder and picks SDL's
// audio driver, for as long as it lives.
class SoundTestSetup {
 public:
  explicit SoundTestSetup(const char* audioDriver) : oldTmp_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(temp_.path()));
    ::setenv("SDL_AUDIODRIVER", audioDriver, 1);
  }
  ~SoundTestSetup() {
    if (oldTmp_.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", oldTmp_);
  }
  SoundTestSetup(const SoundTestSetup&) = delete;
  SoundTestSetup& operator=(const SoundTestSetup&) = delete;

  QString TempFolder() const { return QDir(temp_.path()).canonicalPath(); }
  QStringList TempFiles() const {
    return QDir(temp_.path()).entryList(QDir::Files | QDir::System, QDir::Name);
  }

 private:
  QByteArray oldTmp_;
  QTemporaryDir temp_;
};

}  // namespace vlnovec::testing
