/*
 * Swaps a file's contents by filling a hidden sibling and renaming it over the original.
 * ReplaceFile drives the steps: NewSiblingFile opens the sibling, WriteAll fills it, and the flush
 * comes before the rename, so that the name is not moved to contents still only in memory. Writing
 * and flushing go through FileWrites, so a subclass can stand in for the system calls.
 */
#include "settings/FileReplace.h"

#include <cerrno>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vlnovec {

namespace {

constexpr int kNameAttempts = 100;

void SyncFolder(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The rename is done; a folder that cannot be flushed (some file systems
  // refuse) changes nothing about which file is there.
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int NewSiblingFile(const std::string& path, std::string& created, mode_t mode) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 generator{std::random_device{}()};
  // The array holds 62 characters and a closing NUL, so its size is 63 and the highest index drawn
  // is 61, just short of the NUL.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string suffix(6, '_');
    for (char& c : suffix) c = kLetters[pick(generator)];
    const fs::path name = target.parent_path() / ("." + target.filename().string() + "." + suffix);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0) {
      created = name.string();
      return fd;
    }
    // Only a taken name is worth another draw; an error such as a missing folder would come back
    // on the next try.
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

ssize_t FileWrites::Write(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

int FileWrites::SyncToDisk(int fd) { return ::fsync(fd); }

int WriteAll(int fd, QByteArrayView contents, FileWrites& io) {
  std::size_t written = 0;
  const auto size = std::size_t(contents.size());
  while (written < size) {
    const ssize_t n = io.Write(fd, contents.data() + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write that takes nothing and reports no error could keep this loop going for ever.
    if (n == 0) return EIO;
    written += std::size_t(n);
  }
  return 0;
}

int ReplaceFile(const std::string& path, QByteArrayView contents, FileWrites& io) {
  std::string temporary;
  // Mode 0666, so that the user's umask decides, as for any new file.
  const int fd = NewSiblingFile(path, temporary, 0666);
  if (fd < 0) return errno;

  int error = WriteAll(fd, contents, io);
  struct stat old {};
  // With no old file stat fails, which counts as no error here, and the new file keeps the mode it
  // was made with.
  if (error == 0 && ::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
    error = errno;
  if (error == 0 && io.SyncToDisk(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(path);
  return 0;
}

}  // namespace vlnovec
