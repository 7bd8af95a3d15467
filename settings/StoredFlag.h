#pragma once

#include <QString>
#include <optional>

#include "settings/PlayerSettings.h"

namespace vlnovec {

// A yes or no kept beside the players as NAME=1 or 0; anything else, or
// nothing, reads as no.
bool ReadFlag(const QString& name);

// Keeps it; the players' values and every other key stay as they are.
std::optional<SaveFailure> SaveFlag(const QString& name, bool value);

}  // namespace vlnovec
