#include "settings/IniEdit.h"

#include <QFile>
#include <QSettings>
#include <QVariant>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "settings/FileReplace.h"
#include "settings/SaveReason.h"
#include "settings/SettingsFile.h"

namespace vlnovec {

namespace {

// Owner-only: it holds the players, if only for a moment.
constexpr mode_t kScratchMode = 0600;

// A new file beside another, removed with the object.
class ScratchFile {
 public:
  explicit ScratchFile(std::string beside) : beside_(std::move(beside)) {}
  ~ScratchFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Makes the file with these contents; 0 or an error.
  int Create(const QByteArray& contents) {
    const int fd = NewSiblingFile(beside_, path_, kScratchMode);
    if (fd < 0) return errno;
    FileWrites io;
    int error = WriteAll(fd, contents, io);
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
  }

  // Gives the file a name of its own that nothing has seen yet; 0 or an error.
  int Rename() {
    std::string fresh;
    const int fd = NewSiblingFile(beside_, fresh, kScratchMode);
    if (fd < 0) return errno;
    ::close(fd);
    if (::rename(path_.c_str(), fresh.c_str()) != 0) {
      const int error = errno;
      ::unlink(fresh.c_str());
      return error;
    }
    path_ = fresh;
    return 0;
  }

  const std::string& Path() const { return path_; }
  QString Name() const { return QFile::decodeName(path_.c_str()); }

 private:
  std::string beside_;
  std::string path_;
};

}  // namespace

IniEdit SetIniValues(const std::string& beside, const QByteArray& text, const IniValues& values) {
  ScratchFile scratch(beside);
  if (const int error = scratch.Create(text)) return {{}, error};
  {
    QSettings ini(scratch.Name(), QSettings::IniFormat);
    for (const auto& [name, value] : values) ini.setValue(name, value);
    ini.sync();
    if (ini.status() == QSettings::AccessError) return {{}, kErrorIncompleteWrite};
  }

  // Qt remembers the file it just wrote; under another name it is read afresh
  // from the disk.
  if (const int error = scratch.Rename()) return {{}, error};
  FileContents result = ReadRegularFile(scratch.Path());
  if (result.Error != 0) return {{}, result.Error};
  const QSettings reread(scratch.Name(), QSettings::IniFormat);
  for (const auto& [name, value] : values)
    if (reread.value(name) != QVariant(value)) return {{}, kErrorIncompleteWrite};
  return {result.Bytes, 0};
}

}  // namespace vlnovec
