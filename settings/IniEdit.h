#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace vlnovec {

using IniValues = std::vector<std::pair<QString, QString>>;

// INI text with some top-level values set as strings, formatted exactly as
// QSettings formats its files, every other key and section kept where
// QSettings can. Error is 0, the system's error number or
// kErrorIncompleteWrite; on error Text is empty.
struct IniEdit {
  QByteArray Text;
  int Error = 0;
};

// QSettings works only on files, so the text goes through a scratch file
// made beside the file it is meant for (in the same folder, so that nothing
// else, such as the temporary folder, has to work), removed again before
// this returns. The result is parsed afresh and the values set are checked,
// since QSettings may report success for a file it could not write whole;
// other values may read back differently (a number that is not a number)
// and are not held against it.
IniEdit SetIniValues(const std::string& beside, const QByteArray& text, const IniValues& values);

}  // namespace vlnovec
