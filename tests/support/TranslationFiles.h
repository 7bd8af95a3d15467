#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace vlnovec::testing {

// One entry of a Qt Linguist file: the Czech text and its translation.
struct TranslatedMessage {
  QString Context;
  QString Source;
  QString Translation;
  QString Type;  // "" when finished; "unfinished", "vanished", "obsolete"
};

// The translation files of the game, as committed (VLNOVEC_TRANSLATIONS_DIR).
inline QStringList TranslationFiles() {
  const QDir folder(QStringLiteral(VLNOVEC_TRANSLATIONS_DIR));
  QStringList files;
  for (const QString& name : folder.entryList({QStringLiteral("vlnovec_*.ts")}, QDir::Files))
    files << folder.filePath(name);
  return files;
}

// The language a file is for: "en" for vlnovec_en.ts.
inline QString LanguageOfFile(const QString& path) {
  const QString name = QFileInfo(path).completeBaseName();
  return name.mid(name.indexOf(u'_') + 1);
}

inline std::vector<TranslatedMessage> ReadTranslationFile(const QString& path) {
  QFile file(path);
  std::vector<TranslatedMessage> messages;
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  QString* text = nullptr;  // the source or translation being read
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == u"name") {
        context = xml.readElementText();
      } else if (name == u"message") {
        messages.push_back({context, {}, {}, {}});
      } else if (name == u"source" && !messages.empty()) {
        text = &messages.back().Source;
      } else if (name == u"translation" && !messages.empty()) {
        messages.back().Type = xml.attributes().value(QLatin1String("type")).toString();
        text = &messages.back().Translation;
      } else if (name == u"byte" && text) {
        // Characters XML cannot hold, such as a carriage return.
        *text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
      }
    } else if (xml.isCharacters() && text) {
      *text += xml.text();
    } else if (xml.isEndElement() && (xml.name() == u"source" || xml.name() == u"translation")) {
      text = nullptr;
    }
  }
  return messages;
}

// A text as the game shows it may have its %1, %2 ... filled in; the pattern
// matches it either way.
inline QRegularExpression ShownAs(const QString& text) {
  QStringList pieces = text.split(QRegularExpression(QStringLiteral("%\\d")));
  for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
  return QRegularExpression(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".*"))),
                            QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace vlnovec::testing
