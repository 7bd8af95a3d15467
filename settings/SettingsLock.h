#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>

namespace vlnovec {

// The lock beside the settings file that QSettings takes too, so that two
// copies of the game (or the game and another Qt program) do not write the
// file at once. Held until the object goes.
class SettingsLock {
 public:
  enum class Outcome {
    Taken,
    HeldByOther,
    // The lock cannot be made at all (a read-only folder, say): the work it
    // would guard fails on its own, with a better reason.
    Unavailable,
  };

  explicit SettingsLock(const QString& settingsFile);

  // Waits at most wait for another holder to let go. A lock file that no
  // process holds and that has not been written for a second is taken over.
  // Anything at the lock's path that is not a regular file counts as held by
  // another program and is never opened: reading a named pipe could block
  // for good, a device never end.
  Outcome Take(std::chrono::milliseconds wait);

 private:
  QString path_;
  QLockFile lock_;
};

}  // namespace vlnovec
