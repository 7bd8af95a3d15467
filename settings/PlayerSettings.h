#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/SlotDefaults.h"
#include "engine/TWorm.h"
#include "settings/IniEdit.h"
#include "settings/SettingsFile.h"

namespace vlnovec {

class FileWrites;

// What went wrong when the players could not be saved.
struct SaveFailure {
  QString File;
  QString Reason;
};

// The players as stored: names, keys, Active and Human of the six slots,
// each value falling back to its own default when missing or unreadable.
AllSlotSettings ReadSlotSettings();

// What of the slots is kept between runs.
AllSlotSettings SlotSettingsOf(const std::vector<TWorm>& worms);

// Stores names, keys, Active and Human of the six slots, all or nothing:
// after a failure the file holds exactly what it held before. Other values
// in the file stay. Waits at most about a second for another program that
// is saving there.
std::optional<SaveFailure> SaveSettings(const AllSlotSettings& players);
std::optional<SaveFailure> SaveSettings(const AllSlotSettings& players, FileWrites& io);

// The same all-or-nothing save for any top-level values; the rest of the
// file stays as it is.
std::optional<SaveFailure> SaveValues(const IniValues& values, FileWrites& io);

}  // namespace vlnovec
