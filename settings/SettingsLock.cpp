#include "settings/SettingsLock.h"

#include <QFile>
#include <sys/stat.h>

#include "settings/SettingsFile.h"

namespace vlnovec {

namespace {

// Whether something is at path that does not lead to a regular file: a
// pipe, a device, a folder, a link to one or a dangling link.
bool SomethingElseAt(const QString& path) {
  const std::string name = QFile::encodeName(path).toStdString();
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0 && !IsRegularFile(name);
}

}  // namespace

SettingsLock::SettingsLock(const QString& settingsFile)
    : path_(settingsFile + QStringLiteral(".lock")), lock_(path_) {}

SettingsLock::Outcome SettingsLock::Take(std::chrono::milliseconds wait) {
  if (SomethingElseAt(path_)) return Outcome::HeldByOther;
  if (lock_.tryLock(int(wait.count()))) return Outcome::Taken;
  return lock_.error() == QLockFile::LockFailedError ? Outcome::HeldByOther : Outcome::Unavailable;
}

}  // namespace vlnovec
