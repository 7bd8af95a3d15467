#pragma once

#include <QByteArrayView>
#include <cstddef>
#include <string>
#include <sys/types.h>

namespace vlnovec {

// The two system calls through which new file contents reach the disk. Tests
// derive from it to make them fail part-way, as a full disk or an I/O error
// would.
class FileWrites {
 public:
  virtual ~FileWrites() = default;
  virtual ssize_t Write(int fd, const char* data, std::size_t size);
  virtual int SyncToDisk(int fd);
};

// A new, empty file beside path, made exclusively with mode (less the
// umask): ".name.XXXXXX" in path's folder, X being letters and digits.
// Returns its open descriptor (write only) and sets created, or returns -1
// with errno set.
int NewSiblingFile(const std::string& path, std::string& created, mode_t mode);

// Writes all of contents to fd, going on after short writes and interrupts;
// 0 or the system's error number.
int WriteAll(int fd, QByteArrayView contents, FileWrites& io);

// Replaces the regular file at path with contents, all or nothing: the new
// contents go to a new file made exclusively in the same folder, every write
// and the flush to disk checked, and only then renamed over path (whose
// permissions it takes over); the folder is flushed last. On any failure the
// new file is removed and path is left exactly as it was. Returns 0 or the
// system's error number.
int ReplaceFile(const std::string& path, QByteArrayView contents, FileWrites& io);

}  // namespace vlnovec
