/*
 * Copies an embedded resource into a new temporary file and returns the file's path. A failed
 * lookup and a failed write both leave their reason in one error string, which ends up in a single
 * message box, and the caller then gets an empty path. A finished file is not deleted here.
 */
#include "media/ExtractResource.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "resources/Resources.h"
#include "notify/MessageRequest.h"

namespace vlnovec {

namespace {

std::string CannotMsg(const QString& message, const std::string& path, int error) {
  // Both values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
  return message.arg(QString::fromStdString(path), QString::fromLocal8Bit(std::strerror(error)))
      .toStdString();
}

// Creates the file exclusively under its final name, so nobody can have put
// a link there first, and fills it. Returns the path, or empty with error set
// and nothing left on disk.
std::string WriteNewTempFile(const QString& folder, std::string_view Ext,
                             std::span<const std::uint8_t> bytes, std::string& error) {
  if (folder.isEmpty()) {
    error =
        QCoreApplication::translate("ExtractResource", "Temporary folder not found").toStdString();
    return {};
  }
  const std::string pattern =
      QFile::encodeName(QDir(folder).filePath(QStringLiteral("TavXXXXXX."))).toStdString() +
      std::string(Ext);
  // mkostemps writes the chosen name over the X's, so it needs a writable, null-terminated copy of
  // the pattern.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // The suffix length counts the dot too: for "mid" it is 4, which puts the six X's right before
  // ".mid".
  const int fd = ::mkostemps(name.data(), int(Ext.size()) + 1, O_CLOEXEC);
  if (fd < 0) {
    error =
        CannotMsg(QCoreApplication::translate("ExtractResource", "Cannot create file \"%1\". %2"),
                  pattern, errno);
    return {};
  }
  const std::string path(name.data());

  int failure = 0;
  std::size_t done = 0;
  // write may take only part of the data, so done moves on by what was taken; empty data skips the
  // loop and gives an empty file.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so EIO stands in as the reason.
      failure = n < 0 ? errno : EIO;
      break;
    }
    done += std::size_t(n);
  }
  // close can still report a write error, but an earlier failure keeps its place as the one shown.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure != 0) {
    ::unlink(path.c_str());
    error =
        CannotMsg(QCoreApplication::translate("ExtractResource", "Cannot write file \"%1\". %2"),
                  path, failure);
    return {};
  }
  return path;
}

}  // namespace

std::string ExtractResource(QWidget* parent, std::string_view ResName, std::string_view Ext) {
  return ExtractResource(parent, ResName, Ext, QDir::tempPath());
}

// The box is in English in the game's own language too, as it always was;
// other languages translate it.
std::string ExtractResource(QWidget* parent, std::string_view ResName, std::string_view Ext,
                            const QString& folder) {
  std::string error;
  // The path returns straight from here on success; both kinds of failure fall through to the
  // message box.
  if (const auto data = FindResource(ResName, kRawDataResource)) {
    std::string path = WriteNewTempFile(folder, Ext, *data, error);
    if (!path.empty()) return path;
  } else {
    error = QCoreApplication::translate("ExtractResource", "FindResource failed").toStdString();
  }
  const QString text =
      QCoreApplication::translate(
          "ExtractResource",
          "Unable to save file from resource ID='%1' of type '%2' due to error:\r\n%3")
          .arg(QString::fromUtf8(ResName.data(), qsizetype(ResName.size())),
               QString::fromUtf8(Ext.data(), qsizetype(Ext.size())), QString::fromStdString(error));
  ShowMessage(parent, MessageRequest{QMessageBox::Critical,
                                     QCoreApplication::translate("ExtractResource",
                                                                 "Load from resource error"),
                                     text, QMessageBox::Ok});
  return {};
}

}  // namespace vlnovec
