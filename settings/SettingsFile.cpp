#include "settings/SettingsFile.h"

#include <QDir>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/SaveReason.h"

namespace vlnovec {

namespace {
// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;
}  // namespace

QString SettingsFilePath() {
  // The base-directory rules say to ignore a relative XDG_CONFIG_HOME, which
  // would put the file under whatever folder the game was started from.
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(config)) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/Tav/Vlnovec.conf");
}

std::string FollowLinks(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path current(path);
  for (int i = 0; i < kMostLinks; ++i) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) break;
    const fs::path target = fs::read_symlink(current, error);
    if (error) break;
    current = target.is_absolute() ? target : (current.parent_path() / target).lexically_normal();
  }
  return current.string();
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileContents ReadRegularFile(const std::string& path) {
  FileContents contents;
  // Non-blocking, so that opening a named pipe returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    contents.Error = errno;
    return contents;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    contents.Error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    contents.Error = kErrorNotRegularFile;
  } else {
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) contents.Error = errno;
      if (n <= 0) break;
      contents.Bytes.append(buffer, n);
    }
  }
  ::close(fd);
  if (contents.Error != 0) contents.Bytes.clear();
  return contents;
}

}  // namespace vlnovec
