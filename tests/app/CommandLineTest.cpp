// The real program asked for its help and version with no display at all,
// given arguments it does not know, and started where there is no display, in
// the language of the desktop or the one asked for.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "app/start/Version.h"

namespace {

struct Case {
  const char* Name;
  std::vector<const char*> Arguments;
  const char* Language;     // the desktop's (LANGUAGE); none: Czech, the game's own
  bool NeedsWindowSystem;  // errors are told once QApplication has taken Qt's options
  int ExitCode;
  std::vector<std::string> InStdout;
  std::vector<std::string> InStderr;
  bool OneLine = false;  // standard error holds exactly one line
  const char* Display = nullptr;  // DISPLAY, where one is set
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

const std::string kVersionLine = std::string("Vlnovec ") + vlnovec::kVersion + "\n";

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersWithTheRightTextAndExitCode) {
  const Case& c = GetParam();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.path());
  env.insert("XDG_RUNTIME_DIR", home.path());
  // A locale every machine has; the language, where there is one, only through
  // LANGUAGE, which the C library does not need to have installed.
  for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LANG"}) env.remove(name);
  env.insert("LC_ALL", "C.UTF-8");
  if (c.Language) env.insert("LANGUAGE", c.Language);
  // Without a display the X11 platform cannot start: help and version must
  // come before it. Error cases need a QApplication, so they get one that
  // needs no display.
  if (c.NeedsWindowSystem) env.insert("QT_QPA_PLATFORM", "offscreen");
  if (c.Display) env.insert("DISPLAY", c.Display);
  QProcess game;
  game.setProcessEnvironment(env);
  QStringList arguments;
  for (const char* a : c.Arguments) arguments << QString::fromUtf8(a);
  game.start(QStringLiteral(VLNOVEC_GAME), arguments);
  ASSERT_TRUE(game.waitForFinished(30000)) << "the program did not end";
  const std::string out = game.readAllStandardOutput().toStdString();
  const std::string err = game.readAllStandardError().toStdString();
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << err;
  EXPECT_EQ(game.exitCode(), c.ExitCode) << "stdout: " << out << "\nstderr: " << err;
  for (const std::string& text : c.InStdout)
    EXPECT_NE(out.find(text), std::string::npos) << "missing \"" << text << "\" in:\n" << out;
  for (const std::string& text : c.InStderr)
    EXPECT_NE(err.find(text), std::string::npos) << "missing \"" << text << "\" in:\n" << err;
  if (c.ExitCode == 0)
    EXPECT_EQ(err, "");
  else
    EXPECT_EQ(out, "");
  if (c.OneLine) {
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

const std::vector<std::string> kHelp = {"Použití: vlnovec [volby]\n", "Volby:", "  -h, --help ",
                                        "  -v, --version ", "  --lang <KÓD> ", "  --fullscreen ",
                                        "  --host [PORT] ", "  --join <HOST[:PORT]> ", "-platform"};
const std::vector<std::string> kHelpInEnglish = {"Usage: vlnovec [options]\n", "Options:",
                                                 "  -h, --help ", "  --lang <CODE> ", "  --fullscreen ",
                                                 "  --host [PORT] ", "  --join <HOST[:PORT]> ",
                                                 "-platform"};
const std::vector<std::string> kVersion = {kVersionLine, "GPLv3+", "Vývojáři hry Vlnovec"};

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(
        Case{"Version", {"--version"}, nullptr, false, 0, kVersion, {}},
        Case{"ShortVersion", {"-v"}, nullptr, false, 0, kVersion, {}},
        Case{"VersionInEnglish", {"-v"}, "en_GB:en", false, 0, {kVersionLine, "developers"}, {}},
        Case{"Help", {"--help"}, nullptr, false, 0, kHelp, {}},
        Case{"ShortHelp", {"-h"}, nullptr, false, 0, kHelp, {}},
        Case{"HelpInEnglish", {"--help"}, "en_US", false, 0, kHelpInEnglish, {}},
        Case{"HelpInTheLanguageAskedFor", {"--lang", "de", "-h"}, "en", false, 0,
             {"Aufruf: vlnovec [Optionen]\n", "Optionen:", "  --lang <CODE> "}, {}},
        Case{"HelpInSlovakWithQtsWordsToo", {"-h"}, "sk", false, 0,
             {"Použitie: vlnovec [voľby]\n", "Voľby:"}, {}},
        Case{"HelpWinsOverUnknownOptions", {"--bogus", "--help"}, nullptr, false, 0, kHelp, {}},
        Case{"VersionBesideAQtOption", {"-platform", "xcb", "--version"}, nullptr, false, 0, kVersion, {}},
        Case{"UnknownLanguage", {"--lang", "fr"}, nullptr, false, 1, {},
             {"vlnovec: neznámý jazyk „fr“ (hra umí cs, ", "„vlnovec --help“"}},
        Case{"UnknownOption", {"--bogus"}, "en", true, 1, {},
             {"vlnovec: Unknown option 'bogus'.", "Try 'vlnovec --help'"}},
        Case{"UnknownOptionInCzech", {"--bogus"}, nullptr, true, 1, {},
             {"vlnovec: Neznámá volba 'bogus'.", "Více se dozvíte příkazem „vlnovec --help“."}},
        Case{"StrayArgument", {"level2"}, "en", true, 1, {}, {"vlnovec: unexpected argument 'level2'."}},
        Case{"LanguageWithoutItsCode", {"--lang"}, "en", true, 1, {}, {"vlnovec: Missing value after"}},
        Case{"EmptyLanguage", {"--lang", ""}, "en", true, 1, {}, {"vlnovec: unknown language ''"}},
        Case{"UnknownOptionAfterAQtOption", {"-platform", "offscreen", "-reverse", "-x"}, "en", true, 1,
             {}, {"vlnovec: Unknown option 'x'."}},
        Case{"HostOnAPortThatIsNone", {"--host", "70000"}, "en", true, 1, {},
             {"vlnovec: '70000' is no UDP port"}},
        Case{"HostWithTwoPorts", {"--host", "1", "2"}, "en", true, 1, {},
             {"vlnovec: unexpected argument '2'."}},
        Case{"HostAndJoinAtOnce", {"--host", "--join", "pc"}, "en", true, 1, {}, {"cannot go together"}},
        Case{"JoinNoHost", {"--join", ":5"}, "en", true, 1, {}, {"vlnovec: ':5' is no HOST or HOST:PORT."}},
        Case{"JoinNoHostInCzech", {"--join", ":5"}, nullptr, true, 1, {},
             {"vlnovec: „:5“ není HOST ani HOST:PORT."}},
        // No display: one line that says so, after what is wrong with the
        // arguments, if anything; a platform on the command line is one.
        Case{"NoDisplay", {}, nullptr, false, 1, {}, {"vlnovec: ", "grafické prostředí"}, true},
        Case{"NoDisplayInEnglish", {}, "en", false, 1, {}, {"vlnovec: ", "display"}, true},
        Case{"NoDisplayAndAnUnknownOption", {"--bogus"}, "en", false, 1, {},
             {"vlnovec: Unknown option 'bogus'.", "--help"}},
        Case{"APlatformChosenOnTheCommandLine", {"-platform", "offscreen", "--bogus"}, "en", false, 1,
             {}, {"vlnovec: Unknown option 'bogus'."}},
        // An X display with nobody there (no server takes that high a
        // number here): the same one line, naming it, instead of Qt's abort.
        Case{"DeadDisplay", {}, nullptr, false, 1, {}, {"vlnovec: ", "displej :7913 neodpovídá"}, true,
             ":7913"},
        Case{"DeadDisplayOnTheCommandLine", {"-display", ":7913", "-platform", "xcb"}, "en", false, 1,
             {}, {"vlnovec: ", "display :7913 does not answer"}, true, ":0"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
