#pragma once

#include "engine/CollisionBitmap.h"

namespace vlnovec {

// The arena's shape from the program's MASK picture. Throws DibError when the
// picture is missing or malformed: the game cannot be played without it.
CollisionBitmap LoadArenaMask();

}  // namespace vlnovec
