/*
 * Loads and saves the full-screen choice as a stored flag, with one shared key so both directions
 * agree.
 */
#include "settings/ScreenSettings.h"

#include "settings/StoredFlag.h"

namespace vlnovec {

namespace {
const QString kFullScreenKey = QStringLiteral("FullScreen");
}  // namespace

bool ReadFullScreen() { return ReadFlag(kFullScreenKey); }

std::optional<SaveFailure> SaveFullScreen(bool fullScreen) { return SaveFlag(kFullScreenKey, fullScreen); }

}  // namespace vlnovec
