#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vlnovec {

// The stored settings as read from one INI file, every value a top-level key
// and a string a person can read and edit. Anything at that path that is
// not a regular file reads as no file: every value takes its fallback.
class SettingsStore {
 public:
  explicit SettingsStore(const QString& fileName);
  ~SettingsStore();

  // Missing, empty, malformed or out-of-range text gives the fallback.
  std::int32_t ReadInteger(const QString& name, std::int32_t fallback) const;
  // An existing value is returned as stored, also when it is empty.
  std::string ReadString(const QString& name, const std::string& fallback) const;

 private:
  // The stored text, or nothing when the value is missing or not text.
  std::optional<QString> StoredText(const QString& name) const;

  std::unique_ptr<QSettings> settings_;
};

}  // namespace vlnovec
