#include "settings/PlayerSettings.h"

#include <QFile>
#include <QStringList>

#include "settings/SaveChecks.h"
#include "settings/SettingsStore.h"

namespace vlnovec {

namespace {

// "Player1" ... "Player6H": slot number, then no suffix for the name or one
// of "L", "R", "A", "H".
QString ValueName(int slot, const char* suffix) {
  return QStringLiteral("Player%1%2").arg(slot).arg(QLatin1String(suffix));
}

QStringList AllValueNames() {
  QStringList names;
  for (int slot = 1; slot <= kSlotCount; ++slot)
    for (const char* suffix : {"", "L", "R", "A", "H"}) names << ValueName(slot, suffix);
  return names;
}

bool FileHoldsAllValues(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && IniTextHoldsKeys(file.readAll(), AllValueNames());
}

}  // namespace

AllSlotSettings ReadSlotSettings() {
  const SettingsStore store;
  const AllSlotSettings& defaults = DefaultSlotSettings();
  AllSlotSettings settings = defaults;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const SlotSettings& fallback = defaults[std::size_t(slot - 1)];
    SlotSettings& s = settings[std::size_t(slot - 1)];
    // Keys are 16-bit codes: only the low bits of what is stored count.
    s.KeyLeft = std::uint16_t(store.ReadInteger(ValueName(slot, "L"), fallback.KeyLeft));
    s.KeyRight = std::uint16_t(store.ReadInteger(ValueName(slot, "R"), fallback.KeyRight));
    s.Name = store.ReadString(ValueName(slot, ""), fallback.Name);
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const SlotSettings& fallback = defaults[std::size_t(slot - 1)];
    SlotSettings& s = settings[std::size_t(slot - 1)];
    s.Human = store.ReadInteger(ValueName(slot, "H"), fallback.Human ? 1 : 0) != 0;
    s.Active = store.ReadInteger(ValueName(slot, "A"), fallback.Active ? 1 : 0) != 0;
  }
  return settings;
}

std::vector<TWorm> LoadSettings(IRandom& random) {
  return BuildSlots(ReadSlotSettings(), random);
}

std::optional<SaveFailure> SaveSettings(const std::vector<TWorm>& worms) {
  SettingsStore store;
  const QString file = store.FileName();
  // Find a full disk or a locked folder before Qt replaces the old file.
  if (std::optional<QString> reason = WhyFileCannotBeWritten(file))
    return SaveFailure{file, *reason};

  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TWorm& worm = worms.at(std::size_t(slot - 1));
    store.WriteString(ValueName(slot, ""), worm.Name);
    store.WriteInteger(ValueName(slot, "L"), worm.KeyLeft);
    store.WriteInteger(ValueName(slot, "R"), worm.KeyRight);
    store.WriteInteger(ValueName(slot, "A"), worm.Active ? 1 : 0);
    store.WriteInteger(ValueName(slot, "H"), worm.Human ? 1 : 0);
  }
  if (store.Sync() && FileHoldsAllValues(file)) return std::nullopt;
  return SaveFailure{file, WhyFileCannotBeWritten(file).value_or(
                               QStringLiteral("soubor se nepodařilo zapsat celý"))};
}

QString SettingsFilePath() { return SettingsStore().FileName(); }

}  // namespace vlnovec
