#pragma once

#include <QString>

namespace vlnovec {

// Beyond the system's error numbers, a save can fail for reasons of the
// game's own.
inline constexpr int kErrorNotRegularFile = -1;
inline constexpr int kErrorLockedByOther = -2;
inline constexpr int kErrorIncompleteWrite = -3;

// Why a save failed, in words for the player: the common reasons in Czech,
// the system's own text for the rare rest.
QString SaveFailureReason(int error);

}  // namespace vlnovec
