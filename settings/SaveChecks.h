#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace vlnovec {

// Qt 6.4 renames its temporary file over the settings file even when the
// final flush of that temporary file failed, so a full disk would leave a
// cut-off file behind and report success. These checks run around a save.

// Why a file at filePath cannot be written now (the reason as the system
// words it), or nothing when its folder exists or can be made and a few
// kilobytes can be written there and flushed to disk.
std::optional<QString> WhyFileCannotBeWritten(const QString& filePath);

// Whether INI text holds a "name=" line for every name and ends with a line
// break, as a file written out whole does.
bool IniTextHoldsKeys(QByteArrayView text, const QStringList& names);

}  // namespace vlnovec
