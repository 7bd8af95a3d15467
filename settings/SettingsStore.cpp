#include "settings/SettingsStore.h"

#include <QFile>
#include <QStringList>
#include <QVariant>

#include "settings/IntegerText.h"
#include "settings/SettingsFile.h"

namespace vlnovec {

SettingsStore::SettingsStore(const QString& fileName) {
  // QSettings reads as soon as it is made, and would wait for ever on a
  // named pipe.
  if (IsRegularFile(QFile::encodeName(fileName).toStdString()))
    settings_ = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::StoredText(const QString& name) const {
  if (!settings_) return std::nullopt;
  const QVariant value = settings_->value(name);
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

}  // namespace vlnovec
