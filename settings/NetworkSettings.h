#pragma once

#include <optional>

#include "settings/PlayerSettings.h"

namespace vlnovec {

// Whether a host keeps to the local network (asks no router to open its
// port), kept beside the players as HostLanOnly=1 or 0; anything else, or
// nothing, asks the router.
bool ReadHostLanOnly();

// Keeps the choice; every other key stays as it is.
std::optional<SaveFailure> SaveHostLanOnly(bool lanOnly);

}  // namespace vlnovec
