#pragma once

#include <optional>

#include "settings/PlayerSettings.h"

namespace vlnovec {

// Whether the game last ran full screen, kept beside the players as
// FullScreen=1 or 0; anything else, or nothing, is a window.
bool ReadFullScreen();

// Keeps the choice; the players' values and every other key stay as they are.
std::optional<SaveFailure> SaveFullScreen(bool fullScreen);

}  // namespace vlnovec
