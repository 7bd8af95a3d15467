#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/SlotDefaults.h"
#include "engine/TWorm.h"

namespace vlnovec {

class IRandom;

// What went wrong when the players could not be saved.
struct SaveFailure {
  QString File;
  QString Reason;
};

// The players as stored: names, keys, Active and Human of the six slots,
// each value falling back to its own default when missing or unreadable.
AllSlotSettings ReadSlotSettings();

// Reads the stored players and builds the six slots from them.
std::vector<TWorm> LoadSettings(IRandom& random);

// Stores names, keys, Active and Human of the six slots, all at once: after a
// failure the file holds what it held before.
std::optional<SaveFailure> SaveSettings(const std::vector<TWorm>& worms);

// Where the players are kept.
QString SettingsFilePath();

}  // namespace vlnovec
