#include "settings/PlayerSettings.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "input/PadCodes.h"
#include "settings/FileReplace.h"
#include "settings/IniEdit.h"
#include "settings/SaveReason.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLock.h"
#include "settings/SettingsStore.h"

namespace vlnovec {

namespace {

// Another copy of the game saving at the same moment takes milliseconds; a
// lock held longer belongs to something that is not coming back soon.
constexpr std::chrono::milliseconds kLockWait{1000};

// "Player1" ... "Player6H": slot number, then no suffix for the name or one
// of "L", "R", "A", "H".
QString ValueName(int slot, const char* suffix) {
  return QStringLiteral("Player%1%2").arg(slot).arg(QLatin1String(suffix));
}

IniValues StoredForm(const AllSlotSettings& players) {
  IniValues values;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const SlotSettings& p = players[std::size_t(slot - 1)];
    values.emplace_back(ValueName(slot, ""), QString::fromStdString(p.Name));
    values.emplace_back(ValueName(slot, "L"), QString::number(p.KeyLeft));
    values.emplace_back(ValueName(slot, "R"), QString::number(p.KeyRight));
    values.emplace_back(ValueName(slot, "A"), QString::number(p.Active ? 1 : 0));
    values.emplace_back(ValueName(slot, "H"), QString::number(p.Human ? 1 : 0));
  }
  return values;
}

// A stored code that is no key and no pad input would leave the slot unable
// to turn; it falls back like text that does not read as a number.
std::uint16_t ReadKey(const SettingsStore& store, const QString& name, std::uint16_t fallback) {
  const std::int32_t code = store.ReadInteger(name, fallback);
  return IsTurnCode(code) ? std::uint16_t(code) : fallback;
}

// Where the new file goes and what it replaces; 0 or an error.
int Save(const std::string& path, const IniValues& values, FileWrites& io) {
  const std::string target = FollowLinks(path);
  // A link may point into a folder that is not there yet.
  std::error_code folderError;
  std::filesystem::create_directories(std::filesystem::path(target).parent_path(), folderError);
  if (folderError) return folderError.value();

  FileContents old = ReadRegularFile(target);
  if (old.Error == ENOENT)
    old.Error = 0;
  else if (old.Error != 0)
    return old.Error;

  const IniEdit edit = SetIniValues(target, old.Bytes, values);
  if (edit.Error != 0) return edit.Error;
  return ReplaceFile(target, edit.Text, io);
}

}  // namespace

AllSlotSettings ReadSlotSettings() {
  const SettingsStore store(SettingsFilePath());
  const AllSlotSettings& defaults = DefaultSlotSettings();
  AllSlotSettings settings = defaults;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const SlotSettings& fallback = defaults[std::size_t(slot - 1)];
    SlotSettings& s = settings[std::size_t(slot - 1)];
    s.KeyLeft = ReadKey(store, ValueName(slot, "L"), fallback.KeyLeft);
    s.KeyRight = ReadKey(store, ValueName(slot, "R"), fallback.KeyRight);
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

AllSlotSettings SlotSettingsOf(const std::vector<TWorm>& worms) {
  AllSlotSettings players;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const TWorm& worm = worms.at(i);
    players[i] = {worm.Name, worm.KeyLeft, worm.KeyRight, worm.Active, worm.Human};
  }
  return players;
}

std::optional<SaveFailure> SaveSettings(const AllSlotSettings& players, FileWrites& io) {
  return SaveValues(StoredForm(players), io);
}

std::optional<SaveFailure> SaveValues(const IniValues& values, FileWrites& io) {
  const QString file = SettingsFilePath();
  const std::string path = QFile::encodeName(file).toStdString();
  std::error_code folderError;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderError);
  if (folderError) return SaveFailure{file, SaveFailureReason(folderError.value())};
  // Two copies of the game ending together write one after the other.
  SettingsLock lock(file);
  if (lock.Take(kLockWait) == SettingsLock::Outcome::HeldByOther)
    return SaveFailure{file, SaveFailureReason(kErrorLockedByOther)};
  if (const int error = Save(path, values, io)) return SaveFailure{file, SaveFailureReason(error)};
  return std::nullopt;
}

std::optional<SaveFailure> SaveSettings(const AllSlotSettings& players) {
  FileWrites io;
  return SaveSettings(players, io);
}

}  // namespace vlnovec
