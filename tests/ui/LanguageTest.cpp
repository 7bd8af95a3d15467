// Which language the game speaks, and that Qt's own texts come in that same
// language and never in another.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "support/QtApplication.h"
#include "support/TranslationFiles.h"
#include "ui/Translations.h"

namespace vlnovec {
namespace {

struct ChoiceCase {
  const char* Name;
  QStringList UiLanguages;  // as QLocale::uiLanguages() gives them, best first
  const char* Chosen;
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The list is walked in the user's order of preference: with fr, fr-Latn-FR, sk, en the two French
// entries are passed over and sk wins, although en would do as well. A region does not get in the
// way, so de-AT gives de. An empty list, "C" or a list of unspoken languages ends at cs.
TEST_P(LanguageChoice, TakesTheFirstLanguageTheGameSpeaksElseCzech) {
  EXPECT_EQ(ChooseLanguage(GetParam().UiLanguages).toStdString(), GetParam().Chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"English", {"en-US", "en-Latn-US", "en"}, "en"},
        ChoiceCase{"Czech", {"cs-CZ", "cs-Latn-CZ", "cs"}, "cs"},
        ChoiceCase{"GermanOfAustria", {"de-AT", "de-Latn-AT"}, "de"},
        ChoiceCase{"NoLanguageSet", {"C"}, "cs"},
        ChoiceCase{"NoneAtAll", {}, "cs"},
        ChoiceCase{"OnlyOnesTheGameLacks", {"fr-FR", "fr-Latn-FR", "fr", "pt-BR"}, "cs"},
        ChoiceCase{"FirstSpokenWins", {"fr", "fr-Latn-FR", "sk", "en"}, "sk"},
        ChoiceCase{"OrderCounts", {"pl", "de"}, "pl"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.Name); });

// An empty result means the code is refused. "english" is among the refused ones because it starts
// with "en": comparing the first two letters alone would wrongly accept it.
TEST(LanguageOfCode, ReadsLanguagesWithOrWithoutRegionAndRefusesTheRest) {
  const std::vector<std::pair<QString, std::string>> cases = {
      {QStringLiteral("en"), "en"},       {QStringLiteral("en_GB"), "en"},
      {QStringLiteral("de-AT"), "de"},    {QStringLiteral("cs"), "cs"},
      {QStringLiteral("pl_PL"), "pl"},    {QStringLiteral("sk"), "sk"},
      {QStringLiteral("fr"), ""},         {QStringLiteral("xx"), ""},
      {QStringLiteral("C"), ""},          {QString(), ""},
      {QStringLiteral("english"), ""},
  };
  for (const auto& [code, language] : cases)
    EXPECT_EQ(LanguageOfCode(code).toStdString(), language) << code.toStdString();
}

// A new translation file makes this fail until GameLanguages() lists its language too, and so does
// a listed language without a file. The expected list is sorted, so GameLanguages() has to return
// its codes in sorted order. Joining both into one string makes a failure show the whole lists.
TEST(GameLanguages, AreCzechAndEveryTranslationFile) {
  QStringList expected{QString::fromLatin1(kSourceLanguage)};
  for (const QString& file : testing::TranslationFiles()) expected << testing::LanguageOfFile(file);
  expected.sort();
  EXPECT_EQ(GameLanguages().join(u' ').toStdString(), expected.join(u' ').toStdString());
}

// Qt's texts the game shows: message box buttons, the menu of a line edit and
// of the about box's texts, and the command line's.
struct QtText {
  const char* Context;
  const char* Source;
};
// Context and source must match Qt's own spelling to the letter, ampersands and %1 included, since
// a catalogue is searched by exactly these two. The same words under another context are a
// separate entry, which is why "&Copy" stands here twice.
constexpr QtText kQtTextsShown[] = {
    {"QPlatformTheme", "&Yes"},
    {"QPlatformTheme", "&No"},
    {"QPlatformTheme", "OK"},
    {"QLineEdit", "&Undo"},
    {"QLineEdit", "&Redo"},
    {"QLineEdit", "Cu&t"},
    {"QLineEdit", "&Copy"},
    {"QLineEdit", "&Paste"},
    {"QLineEdit", "Delete"},
    {"QLineEdit", "Select All"},
    {"QWidgetTextControl", "&Copy"},
    {"QWidgetTextControl", "Select All"},
    {"QCommandLineParser", "Options:"},
    {"QCommandLineParser", "Unknown option '%1'."},
    {"QCommandLineParser", "Unknown options: %1."},
    {"QCommandLineParser", "Missing value after '%1'."},
    {"QCommandLineParser", "Unexpected value after '%1'."},
};

// Whether Debian's catalogue of Qt or the game's own stopgap has the text.
bool QtKnows(const QString& language, const QtText& text) {
  // The first catalogue comes from Qt's translations folder on this machine, the second from the
  // resources built into the program.
  const std::pair<QString, QString> catalogues[] = {
      {QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
      {QStringLiteral("qtbase_gaps_") + language, QStringLiteral(":/i18n")}};
  for (const auto& [file, folder] : catalogues) {
    // This translator is never installed, so its answer comes from the one catalogue just loaded
    // and not from whatever the application currently speaks. An empty answer means the text is
    // missing there, and the next catalogue is tried.
    QTranslator translator;
    if (translator.load(file, folder) && !translator.translate(text.Context, text.Source).isEmpty())
      return true;
  }
  return false;
}

class EveryLanguage : public ::testing::TestWithParam<QString> {
 protected:
  static void SetUpTestSuite() { testing::EnsureQApplication(); }
};

TEST_P(EveryLanguage, HasQtsOwnTextsTooSoNoBoxSpeaksTwoLanguages) {
  const QString& language = GetParam();
  Translations translations;
  // The object has to live to the end of the test, because the last check asks the application
  // itself and needs the translators still installed.
  EXPECT_TRUE(translations.Use(language));
  if (language == QLatin1String("en")) return;  // Qt's own texts are English
  for (const QtText& text : kQtTextsShown)
    EXPECT_TRUE(QtKnows(language, text)) << text.Context << " " << text.Source;
  // The loop shows that the catalogues hold the texts; this shows that Use() really put one to
  // work. A text without a translation comes back as its English source, so "&Yes" would mean
  // nothing was installed.
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

// The parameters are gathered while tests are being registered, before SetUpTestSuite makes the
// application, so GameLanguages() has to work without one.
INSTANTIATE_TEST_SUITE_P(Of, EveryLanguage, ::testing::ValuesIn(GameLanguages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           // The code becomes part of the test's name, where googletest accepts
                           // just letters, digits and underscores and wants no repeats.
                           return info.param.toStdString();
                         });

TEST(Translations, SwitchWholeAndGoWhenTheirOwnerGoes) {
  testing::EnsureQApplication();
  // Both lambdas ask for the translation anew at each call, so they follow every switch. One text
  // is the game's own, with a Czech source, the other is Qt's, with an English source.
  const auto question = [] { return QCoreApplication::translate("vlnovec::TfrmMain", "Přerušit hru?"); };
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  {
    Translations translations;
    ASSERT_TRUE(translations.Use(QStringLiteral("de")));
    EXPECT_EQ(question(), QStringLiteral("Runde abbrechen?"));
    EXPECT_EQ(yes(), QStringLiteral("&Ja"));
    // Each switch must also take the previous language away. In Czech the game's text is simply
    // its source, so a German translator left behind would still show "Runde abbrechen?"; in
    // English the same holds for Qt's "&Yes" and a leftover "&Ano".
    ASSERT_TRUE(translations.Use(QStringLiteral("cs")));
    EXPECT_EQ(question(), QStringLiteral("Přerušit hru?"));
    EXPECT_EQ(yes(), QStringLiteral("&Ano"));
    ASSERT_TRUE(translations.Use(QStringLiteral("en")));
    EXPECT_EQ(question(), QStringLiteral("End this round?"));
    EXPECT_EQ(yes(), QStringLiteral("&Yes"));
  }
  // The inner block has destroyed the owner while English was in use, so the Czech source coming
  // back shows that its translators were removed with it.
  EXPECT_EQ(question(), QStringLiteral("Přerušit hru?"));
}

}  // namespace
}  // namespace vlnovec
