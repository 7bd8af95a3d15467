/*
 * Reads and stores a single on/off value in the shared settings file, with one key constant for
 * both directions so that they cannot drift apart.
 */
#include "settings/ScreenSettings.h"

#include "settings/FileReplace.h"
#include "settings/SettingsStore.h"

namespace vlnovec {

namespace {
const QString kFullScreenKey = QStringLiteral("FullScreen");
}  // namespace

bool ReadFullScreen() {
  return SettingsStore(SettingsFilePath()).ReadInteger(kFullScreenKey, 0) == 1;
}

std::optional<SaveFailure> SaveFullScreen(bool fullScreen) {
  FileWrites io;
  return SaveValues({{kFullScreenKey, QString::number(fullScreen ? 1 : 0)}}, io);
}

}  // namespace vlnovec
