#include "settings/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <chrono>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "settings/SettingsFile.h"
#include "settings/SettingsLock.h"

namespace vlnovec {

namespace {

// The six letters or digits that make a scratch name unique.
const QString kUnique = QStringLiteral("[A-Za-z0-9]{6}");

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool IsOwn(const QString& path, bool folder) {
  struct stat info {};
  return ::lstat(Encoded(path).c_str(), &info) == 0 && info.st_uid == ::geteuid() &&
         (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode));
}

QStringList Matching(const QDir& folder, const QString& pattern) {
  const QRegularExpression exact(QRegularExpression::anchoredPattern(pattern));
  QStringList names;
  for (const QString& name :
       folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    if (exact.match(name).hasMatch()) names << name;
  return names;
}

// ".name.XXXXXX" beside the settings file; while QSettings writes one of
// these, it adds ".lock" and, where the system cannot make a nameless file,
// a ".XXXXXX" of its own.
void RemoveScratchFiles(const QString& settingsFile) {
  const QFileInfo target(settingsFile);
  const QDir folder = target.dir();
  const QString pattern = QStringLiteral("\\.") + QRegularExpression::escape(target.fileName()) +
                          QStringLiteral("\\.") + kUnique + QStringLiteral("(\\.lock|\\.") +
                          kUnique + QStringLiteral(")?");
  for (const QString& name : Matching(folder, pattern)) {
    const QString path = folder.filePath(name);
    if (IsOwn(path, false)) QFile::remove(path);
  }
}

}  // namespace

void RemoveSaveLeftovers() {
  const QString file = SettingsFilePath();
  SettingsLock lock(file);
  if (lock.Take(std::chrono::milliseconds(0)) != SettingsLock::Outcome::Taken) return;
  RemoveScratchFiles(QFile::decodeName(FollowLinks(Encoded(file)).c_str()));
}

}  // namespace vlnovec
