#include "settings/SettingsLock.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#include "settings/SettingsFile.h"

namespace vlnovec {

namespace {

// How long an unheld lock file may stand unwritten before it is taken for
// abandoned: its maker writes it straight after creating it.
constexpr std::chrono::seconds kAbandonedAfter{1};
constexpr std::chrono::milliseconds kRetry{50};

// Whether something is at path that does not lead to a regular file: a
// pipe, a device, a folder, a link to one or a dangling link.
bool SomethingElseAt(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && !IsRegularFile(path);
}

std::chrono::nanoseconds Since(const timespec& then) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return std::chrono::seconds(now.tv_sec - then.tv_sec) +
         std::chrono::nanoseconds(now.tv_nsec - then.tv_nsec);
}

// QLockFile holds an flock on its file for as long as it holds the lock, but
// it creates the file a moment before: a process killed in between leaves
// an empty file that Qt would take as held for half a minute. A lock file
// nobody holds and nobody has written for a while is such a leftover (or one
// whose holder died), and goes. It is removed under our own flock and only
// while the path still names the file we hold, so that two processes doing
// this at once never remove a lock just taken anew.
void RemoveIfAbandoned(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return;
  struct stat held {};
  struct stat now {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && Since(held.st_mtim) > kAbandonedAfter &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &now) == 0 &&
      now.st_dev == held.st_dev && now.st_ino == held.st_ino)
    ::unlink(path.c_str());
  ::close(fd);
}

}  // namespace

SettingsLock::SettingsLock(const QString& settingsFile)
    : path_(settingsFile + QStringLiteral(".lock")), lock_(path_) {}

SettingsLock::Outcome SettingsLock::Take(std::chrono::milliseconds wait) {
  const std::string path = QFile::encodeName(path_).toStdString();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (SomethingElseAt(path)) return Outcome::HeldByOther;
    RemoveIfAbandoned(path);
    if (lock_.tryLock(0)) return Outcome::Taken;
    if (lock_.error() != QLockFile::LockFailedError) return Outcome::Unavailable;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return Outcome::HeldByOther;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, kRetry));
  }
}

}  // namespace vlnovec
