#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace vlnovec {

// The game's settings file, opened once per load or save. On Linux it is
// the INI file Tav/Vlnovec.conf in the user's config folder, every value a
// top-level key and a string a person can read and edit.
class SettingsStore {
 public:
  SettingsStore();

  // Missing, empty, malformed or out-of-range text gives the fallback.
  std::int32_t ReadInteger(const QString& name, std::int32_t fallback) const;
  // An existing value is returned as stored, also when it is empty.
  std::string ReadString(const QString& name, const std::string& fallback) const;

  void WriteInteger(const QString& name, std::int32_t value);
  void WriteString(const QString& name, const std::string& value);

  // Writes what was set in one go, replacing the file; false when Qt
  // reports that the file could not be written.
  bool Sync();

  QString FileName() const { return settings_.fileName(); }

 private:
  // The stored text, or nothing when the value is missing or not text.
  std::optional<QString> StoredText(const QString& name) const;

  QSettings settings_;
};

}  // namespace vlnovec
