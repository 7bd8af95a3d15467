#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace vlnovec {

using IniValues = std::vector<std::pair<QString, QString>>;

// INI text with some top-level values set as strings, formatted exactly as
// QSettings formats its files, every other key and section kept. Error is 0,
// the system's error number or kErrorIncompleteWrite; on error Text is empty.
struct IniEdit {
  QByteArray Text;
  int Error = 0;
};

// QSettings works only on files, so the text goes through a private scratch
// folder in the temporary folder; the result is parsed again from a second
// copy and checked value by value, since QSettings may report success for a
// file it could not write whole.
IniEdit SetIniValues(const QByteArray& text, const IniValues& values);

}  // namespace vlnovec
