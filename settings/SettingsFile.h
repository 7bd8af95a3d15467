#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace vlnovec {

// Where the players are kept: Tav/Vlnovec.conf in the user's config folder
// ($XDG_CONFIG_HOME when it is an absolute path, else ~/.config), where
// QSettings("Tav", "Vlnovec") looks too unless that path is relative. Worked
// out without opening anything there.
QString SettingsFilePath();

// The file that path finally names: symbolic links followed, dangling ones
// too, so a link that a dotfile manager made stays a link when its target is
// replaced. A path that is no link names itself.
std::string FollowLinks(const std::string& path);

// Whether path (after links) is a regular file. A named pipe or a device
// there would hang or mislead a reader, so it counts as no file at all.
bool IsRegularFile(const std::string& path);

// A file's whole contents, read only when it is a regular file. Error is 0,
// the system's error number (ENOENT when there is no file), or
// kErrorNotRegularFile.
struct FileContents {
  QByteArray Bytes;
  int Error = 0;
};
FileContents ReadRegularFile(const std::string& path);

}  // namespace vlnovec
