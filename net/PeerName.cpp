#include "net/PeerName.h"

#include <QChar>
#include <QList>
#include <QString>

#include "net/NetConstants.h"

namespace vlnovec::net {

namespace {

bool Unwanted(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:      // C0, C1, DEL
    case QChar::Other_Format:       // bidi overrides, zero-width marks
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string CleanName(std::string_view utf8) {
  // Invalid sequences come out as U+FFFD, which is harmless to show.
  const QList<uint> codes = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4();
  std::u32string kept;
  for (const uint code : codes) {
    if (kept.size() == std::size_t(kNameLength)) break;
    if (!Unwanted(char32_t(code))) kept.push_back(char32_t(code));
  }
  return QString::fromUcs4(kept.data(), qsizetype(kept.size())).toStdString();
}

}  // namespace vlnovec::net
