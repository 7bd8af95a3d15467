#include "settings/SettingsStore.h"

#include <QStringList>
#include <QVariant>

#include "settings/IntegerText.h"

namespace vlnovec {

SettingsStore::SettingsStore() : settings_(QStringLiteral("Tav"), QStringLiteral("Vlnovec")) {
  // Only the user's own file counts; no organisation-wide or system files.
  settings_.setFallbacksEnabled(false);
}

std::optional<QString> SettingsStore::StoredText(const QString& name) const {
  const QVariant value = settings_.value(name);
  switch (value.typeId()) {
    case QMetaType::QString:
      return value.toString();
    case QMetaType::QStringList:
      // An unquoted comma in a hand-edited file splits the text into a list.
      return value.toStringList().join(QStringLiteral(", "));
    default:
      // Missing, or a typed value (@ByteArray, @Variant, ...) the game never writes.
      return std::nullopt;
  }
}

std::int32_t SettingsStore::ReadInteger(const QString& name, std::int32_t fallback) const {
  const std::optional<QString> text = StoredText(name);
  if (!text) return fallback;
  return ParseSettingInteger(text->toStdString()).value_or(fallback);
}

std::string SettingsStore::ReadString(const QString& name, const std::string& fallback) const {
  const std::optional<QString> text = StoredText(name);
  return text ? text->toStdString() : fallback;
}

void SettingsStore::WriteInteger(const QString& name, std::int32_t value) {
  settings_.setValue(name, QString::number(value));
}

void SettingsStore::WriteString(const QString& name, const std::string& value) {
  settings_.setValue(name, QString::fromStdString(value));
}

bool SettingsStore::Sync() {
  settings_.sync();
  // A junk file read earlier leaves FormatError, which Qt keeps even when the
  // write fails later; the caller checks the written file as well.
  return settings_.status() != QSettings::AccessError;
}

}  // namespace vlnovec
