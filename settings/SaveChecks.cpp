/*
 * Tests whether a save can work by trying the real operations, and whether saved text came out
 * whole. WhyFileCannotBeWritten makes the folder, opens an existing file, then has ProbeFolder
 * write and flush a scratch file beside it, stopping at the first obstacle and returning its text.
 * IniTextHoldsKeys works on text alone and touches no file.
 */
#include "settings/SaveChecks.h"

#include <QFile>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vlnovec {

namespace {

// More than the settings file ever needs, and a whole disk block.
constexpr std::size_t kProbeBytes = 4096;

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Creates, fills, syncs and removes a scratch file in folder; 0 or errno.
int ProbeFolder(const std::string& folder) {
  std::string name = folder + "/.Vlnovec.conf.probe-XXXXXX";
  // mkstemp puts the letters it chose into name itself, so the unlink below removes the file made
  // here.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  int error = 0;
  const std::string block(kProbeBytes, '#');
  std::size_t written = 0;
  while (error == 0 && written < block.size()) {
    const ssize_t n = ::write(fd, block.data() + written, block.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : EIO;
    else written += std::size_t(n);
  }
  // Some file systems report a lack of space only at the flush or the close, so both results
  // count.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  ::unlink(name.c_str());
  return error;
}

}  // namespace

std::optional<QString> WhyFileCannotBeWritten(const QString& filePath) {
  const std::filesystem::path file(QFile::encodeName(filePath).toStdString());
  std::error_code folderError;
  std::filesystem::create_directories(file.parent_path(), folderError);
  if (folderError) return QString::fromLocal8Bit(folderError.message());

  // Qt opens an existing file for writing before it replaces it.
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) {
    // Neither O_CREAT nor O_TRUNC is given, so the open tests for access and leaves the contents
    // alone.
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return SystemReason(errno);
    ::close(fd);
  } else if (errno != ENOENT) {
    return SystemReason(errno);
  }

  if (const int error = ProbeFolder(file.parent_path().string())) return SystemReason(error);
  return std::nullopt;
}

bool IniTextHoldsKeys(QByteArrayView text, const QStringList& names) {
  if (text.isEmpty() || text.back() != '\n') return false;
  QSet<QByteArray> keys;
  for (const QByteArray& line : text.toByteArray().split('\n')) {
    const qsizetype equals = line.indexOf('=');
    // A line that starts with "=" has no name and is skipped; "Player1=Jan" adds "Player1".
    if (equals > 0) keys.insert(line.first(equals));
  }
  for (const QString& name : names)
    if (!keys.contains(name.toUtf8())) return false;
  return true;
}

}  // namespace vlnovec
