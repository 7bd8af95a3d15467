/*
 * Turns a yes or no into the settings text 1 or 0 and back.
 */
#include "settings/StoredFlag.h"

#include "settings/FileReplace.h"
#include "settings/SettingsStore.h"

namespace vlnovec {

// Missing or malformed text falls back to 0, hence false; so does 2.
bool ReadFlag(const QString& name) { return SettingsStore(SettingsFilePath()).ReadInteger(name, 0) == 1; }

std::optional<SaveFailure> SaveFlag(const QString& name, bool value) {
  FileWrites io;
  return SaveValues({{name, QString::number(value ? 1 : 0)}}, io);
}

}  // namespace vlnovec
