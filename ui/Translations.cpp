#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vlnovec {

namespace {

// The build puts each translation into the program as :/i18n/vlnovec_<language>.qm.
const QString kCatalogFolder = QStringLiteral(":/i18n");
const QString kCatalogPrefix = QStringLiteral("vlnovec_");
const QString kCatalogSuffix = QStringLiteral(".qm");

// Qt's own texts are in English; every other language needs Debian's catalogue.
const QString kQtSourceLanguage = QStringLiteral("en");

std::unique_ptr<QTranslator> Installed(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace

QStringList GameLanguages() {
  QStringList languages{QString::fromLatin1(kSourceLanguage)};
  const QStringList catalogs =
      QDir(kCatalogFolder).entryList({kCatalogPrefix + u'*' + kCatalogSuffix}, QDir::Files);
  for (const QString& file : catalogs)
    languages << file.mid(kCatalogPrefix.size(),
                          file.size() - kCatalogPrefix.size() - kCatalogSuffix.size());
  languages.sort();
  return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
  for (const QString& tag : uiLanguages)
    if (const QString language = LanguageOfCode(tag); !language.isEmpty()) return language;
  return QString::fromLatin1(kSourceLanguage);
}

QString LanguageOfCode(const QString& code) {
  const QLocale locale(code);
  // "C" and anything QLocale cannot read name no language.
  if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return {};
  const QString language = QLocale::languageToCode(locale.language());
  return GameLanguages().contains(language) ? language : QString();
}

Translations::Translations() = default;

Translations::~Translations() = default;

bool Translations::Use(const QString& language) {
  // A translator takes itself out of the application when it goes.
  game_.reset();
  qt_.reset();
  qtGaps_.reset();
  bool complete = true;
  if (language != QLatin1String(kSourceLanguage)) {
    game_ = Installed(kCatalogPrefix + language + kCatalogSuffix, kCatalogFolder);
    complete = game_ != nullptr;
  }
  // What Debian's catalogue of Qt lacks in a language, the game carries; the
  // catalogue, installed last, is asked first.
  qtGaps_ = Installed(QStringLiteral("qtbase_gaps_") + language, kCatalogFolder);
  qt_ = Installed(QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!qt_ && language != kQtSourceLanguage) complete = false;
  // Whatever Qt formats by locale follows the game's language, not the desktop's.
  QLocale::setDefault(QLocale(language));
  return complete;
}

}  // namespace vlnovec
