#include "settings/IniEdit.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QVariant>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "settings/FileReplace.h"
#include "settings/SaveReason.h"
#include "settings/SettingsFile.h"

namespace vlnovec {

namespace {

using ValueMap = QMap<QString, QVariant>;

// A private folder that goes away with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = QFile::encodeName(QDir::tempPath()).toStdString() + "/vlnovec-XXXXXX";
    if (::mkdtemp(pattern.data()))
      path_ = QFile::decodeName(pattern.c_str());
    else
      error_ = errno;
  }
  ~ScratchFolder() {
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  int Error() const { return error_; }
  std::string File(const char* name) const {
    return QFile::encodeName(path_).toStdString() + "/" + name;
  }

 private:
  QString path_;
  int error_ = 0;
};

int WriteNewFile(const std::string& path, const QByteArray& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  FileWrites io;
  int error = WriteAll(fd, bytes, io);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

ValueMap AllValues(const QSettings& ini) {
  ValueMap values;
  for (const QString& key : ini.allKeys()) values.insert(key, ini.value(key));
  return values;
}

}  // namespace

IniEdit SetIniValues(const QByteArray& text, const IniValues& values) {
  const ScratchFolder scratch;
  if (scratch.Error() != 0) return {{}, scratch.Error()};

  const std::string edited = scratch.File("edited.conf");
  if (const int error = WriteNewFile(edited, text)) return {{}, error};
  ValueMap expected;
  {
    QSettings ini(QFile::decodeName(edited.c_str()), QSettings::IniFormat);
    expected = AllValues(ini);
    for (const auto& [name, value] : values) {
      ini.setValue(name, value);
      expected.insert(name, value);
    }
    ini.sync();
    if (ini.status() == QSettings::AccessError) return {{}, kErrorIncompleteWrite};
  }
  FileContents result = ReadRegularFile(edited);
  if (result.Error != 0) return {{}, result.Error};

  // Qt remembers the file it just wrote; a copy under another name is read
  // afresh from the disk.
  const std::string check = scratch.File("check.conf");
  if (const int error = WriteNewFile(check, result.Bytes)) return {{}, error};
  const QSettings reread(QFile::decodeName(check.c_str()), QSettings::IniFormat);
  if (AllValues(reread) != expected) return {{}, kErrorIncompleteWrite};
  return {result.Bytes, 0};
}

}  // namespace vlnovec
