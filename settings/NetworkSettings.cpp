/*
 * Reads and saves one stored flag, with a single key constant serving both directions so they
 * cannot drift apart.
 */
#include "settings/NetworkSettings.h"

#include "settings/StoredFlag.h"

namespace vlnovec {

namespace {
const QString kHostLanOnlyKey = QStringLiteral("HostLanOnly");
}  // namespace

bool ReadHostLanOnly() { return ReadFlag(kHostLanOnlyKey); }

std::optional<SaveFailure> SaveHostLanOnly(bool lanOnly) { return SaveFlag(kHostLanOnlyKey, lanOnly); }

}  // namespace vlnovec
