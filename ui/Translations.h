#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace vlnovec {

// Czech, the language the game is written in.
inline constexpr char kSourceLanguage[] = "cs";

// The languages the game speaks, as QLocale names them ("cs", "en", ...):
// Czech and every translation built into the program, sorted.
QStringList GameLanguages();

// The first of the user's interface languages (QLocale::uiLanguages(), best
// first) that the game speaks; Czech when it speaks none of them.
QString ChooseLanguage(const QStringList& uiLanguages);

// The game language a code names ("en", "en_GB", "de-AT"); "" when the game
// does not speak it.
QString LanguageOfCode(const QString& code);

// Puts the game's texts and Qt's own standard texts (the buttons of message
// boxes, a line edit's menu) into one language, so that a box never speaks
// two. Needs the QCoreApplication to exist.
class Translations {
 public:
  Translations();
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Switches to language (one of GameLanguages()). False when a part of it
  // could not be loaded: the game's texts, or Qt's for any language but
  // English, Qt's own.
  bool Use(const QString& language);

 private:
  std::unique_ptr<QTranslator> game_;
  std::unique_ptr<QTranslator> qt_;
  std::unique_ptr<QTranslator> qtGaps_;
};

}  // namespace vlnovec
