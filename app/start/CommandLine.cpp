#include "app/start/CommandLine.h"

#include <QCommandLineOption>
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/start/Version.h"
#include "app/view/ScreenProbe.h"
#include "net/Endpoint.h"
#include "net/NetConstants.h"
#include "ui/Translations.h"

namespace vlnovec {

namespace {

// The game's options as the parser reads them; their help is written below.
// Single-dash words are read whole, as Qt's own options are (-platform, not
// -p -l -a ...), so that no Qt option is mistaken for -h or -v.
struct Options {
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")}};
  QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")}};
  QCommandLineOption Lang{QStringLiteral("lang"), QString(), QStringLiteral("code")};
  QCommandLineOption FullScreen{QStringLiteral("fullscreen")};
  QCommandLineOption Host{QStringLiteral("host")};
  QCommandLineOption Join{QStringLiteral("join"), QString(), QStringLiteral("host")};

  explicit Options(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption* option : {&Help, &Version, &Lang, &FullScreen, &Host, &Join})
      parser.addOption(*option);
  }
};

QStringList NonEmpty(const QStringList& arguments) {
  return arguments.isEmpty() ? QStringList{QString()} : arguments;
}

QString ProgramName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("vlnovec") : name;
}

// The value after Qt's option `name` (-name or --name); none when absent.
std::optional<QByteArray> QtOption(const QStringList& arguments, const char* name) {
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    const QString& option = arguments[i];
    if (option == u'-' + QLatin1String(name) || option == QLatin1String("--") + QLatin1String(name))
      return arguments[i + 1].toLocal8Bit();
  }
  return std::nullopt;
}

// Help lines as Qt's command-line parser sets them out: the names from the
// third column, the descriptions in a column of their own, wrapped to 79.
constexpr qsizetype kHelpIndent = 2;
constexpr qsizetype kHelpGap = 2;
constexpr qsizetype kHelpWidth = 79;

struct HelpRow {
  QString Names;
  QString Description;
};

QString OptionLines(const std::vector<HelpRow>& rows) {
  qsizetype namesWidth = 0;
  for (const HelpRow& row : rows) namesWidth = std::max(namesWidth, row.Names.size());
  const qsizetype column = kHelpIndent + namesWidth + kHelpGap;
  QString text;
  for (const HelpRow& row : rows) {
    QString line = QString(kHelpIndent, u' ') + row.Names.leftJustified(namesWidth + kHelpGap);
    qsizetype used = 0;  // words on this line
    for (const QString& word : row.Description.split(u' ', Qt::SkipEmptyParts)) {
      if (used > 0 && line.size() + 1 + word.size() > kHelpWidth) {
        text += line + u'\n';
        line = QString(column, u' ');
        used = 0;
      }
      if (used > 0) line += u' ';
      line += word;
      ++used;
    }
    text += line + u'\n';
  }
  return text;
}

QString HelpText(const QString& program) {
  //: The value of --lang in the help, in capitals.
  const QString code = QCoreApplication::translate("CommandLine", "KÓD");
  //: The value of --join in the help: a computer's name or address and a port.
  const QString host = QCoreApplication::translate("CommandLine", "HOST[:PORT]");
  const std::vector<HelpRow> rows = {
      {QStringLiteral("-h, --help"), QCoreApplication::translate("CommandLine", "Vypíše tuto nápovědu a skončí.")},
      {QStringLiteral("-v, --version"), QCoreApplication::translate("CommandLine", "Vypíše verzi a skončí.")},
      {QStringLiteral("--lang <%1>").arg(code),
       QCoreApplication::translate("CommandLine", "Použije jazyk KÓD (%1) místo jazyka prostředí.")
           .arg(GameLanguages().join(QStringLiteral(", ")))},
      {QStringLiteral("--fullscreen"),
       QCoreApplication::translate(
           "CommandLine", "Spustí hru přes celou obrazovku (F11 přepíná mezi celou obrazovkou a oknem).")},
      // The port may follow or not, which Qt's parser could not have said.
      {QStringLiteral("--host [PORT]"),
       QCoreApplication::translate("CommandLine",
                                   "Založí síťovou hru na portu UDP PORT uvedeném za volbou (bez něj %1; "
                                   "0 nechá systém vybrat volný port a vypíše ho).")
           .arg(net::kDefaultPort)},
      {QStringLiteral("--join <%1>").arg(host),
       QCoreApplication::translate("CommandLine",
                                   "Připojí se k síťové hře na počítači HOST (port %1, není-li uveden).")
           .arg(net::kDefaultPort)},
  };
  // Qt's own word for the heading, from Qt's catalogue: not one of the
  // game's texts to translate.
  static const char* const kQtOptionsHeading = "Options:";
  return QCoreApplication::translate("CommandLine", "Použití: %1 [volby]").arg(program) + u'\n' +
         QCoreApplication::translate(
             "CommandLine", "Vlnovec, arkádová hra pro jednoho až šest hráčů u jedné klávesnice.") +
         QStringLiteral("\n\n") + QCoreApplication::translate("QCommandLineParser", kQtOptionsHeading) +
         u'\n' + OptionLines(rows) + u'\n' +
         QCoreApplication::translate(
             "CommandLine", "Hra přijímá i obecné volby Qt, například -platform a -style.") +
         u'\n';
}

QString VersionText() {
  return QStringLiteral("Vlnovec %1\n").arg(QString::fromLatin1(kVersion)) +
         QCoreApplication::translate(
             "CommandLine",
             "Copyright (C) 2026 Vývojáři hry Vlnovec\n"
             "Licence GPLv3+: GNU GPL verze 3 nebo novější <https://gnu.org/licenses/gpl.html>.\n"
             "Toto je svobodný software: smíte jej měnit a šířit dál.\n"
             "Není poskytována ŽÁDNÁ ZÁRUKA, nakolik to zákon dovoluje.") +
         u'\n';
}

CommandLineReply Error(const QString& program, const QString& message) {
  return {1, QStringLiteral("%1: %2\n").arg(program, message) +
                 QCoreApplication::translate("CommandLine", "Více se dozvíte příkazem „%1 --help“.")
                     .arg(program) +
                 u'\n'};
}

CommandLineReply UnknownLanguage(const QString& program, const QString& code) {
  return Error(program,
               QCoreApplication::translate("CommandLine", "neznámý jazyk „%1“ (hra umí %2).")
                   .arg(code, GameLanguages().join(QStringLiteral(", "))));
}

QStringList ArgumentList(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

int Deliver(const CommandLineReply& reply) {
  const QByteArray text = reply.Text.toLocal8Bit();
  std::fputs(text.constData(), reply.ExitCode == 0 ? stdout : stderr);
  std::fflush(stdout);
  return reply.ExitCode;
}

// A display named but nobody there: Qt's X11 platform would abort with a
// page of advice. Where a Wayland display is named too, Qt may well take
// that one instead, so it is left to try.
std::optional<int> RefuseDeadXDisplay(const CommandLine& line, int argc, char* argv[]) {
  if (!line.OnX11()) return std::nullopt;
  if (!line.PlatformNamed() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return std::nullopt;
  const QByteArray display = line.QtDisplay() ? QByteArray(line.QtDisplay()) : qgetenv("DISPLAY");
  if (display.isEmpty() || XServerAnswers(display.constData())) return std::nullopt;
  // Qt's platform cannot start, so the message is translated without one.
  const QCoreApplication app(argc, argv);
  Translations translations;
  translations.Use(line.Language());
  const QString text = QCoreApplication::translate(
      "CommandLine", "%1: Hra potřebuje grafické prostředí, ale displej %2 neodpovídá.\n");
  return Deliver({1, text.arg(line.Program(), QString::fromLocal8Bit(display))});
}

}  // namespace

CommandLine::CommandLine(int argc, char* argv[]) : CommandLine(ArgumentList(argc, argv)) {}

CommandLine::CommandLine(const QStringList& arguments)
    : program_(ProgramName(arguments)),
      platform_(QtOption(arguments, "platform")),
      display_(QtOption(arguments, "display")) {
  QCommandLineParser parser;
  const Options options(parser);
  // Errors wait for QApplication: they may be Qt's options.
  parser.parse(NonEmpty(arguments));
  help_ = parser.isSet(options.Help);
  version_ = parser.isSet(options.Version);
  const QString code = parser.value(options.Lang);
  language_ = LanguageOfCode(code);
  // A --lang with nothing after it is told with the other errors, as Qt words them.
  if (language_.isEmpty() && !code.isEmpty()) unknownLanguage_ = code;
  if (language_.isEmpty()) language_ = ChooseLanguage(QLocale::system().uiLanguages());
}

std::optional<CommandLineReply> CommandLine::ReplyBeforeStart() const {
  if (help_) return CommandLineReply{0, HelpText(program_)};
  if (version_) return CommandLineReply{0, VersionText()};
  if (!unknownLanguage_.isEmpty()) return UnknownLanguage(program_, unknownLanguage_);
  return std::nullopt;
}

bool CommandLine::PlatformNamed() const {
  return platform_ || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QByteArray CommandLine::ChosenPlatform() const {
  return platform_ ? *platform_ : qgetenv("QT_QPA_PLATFORM");
}

bool CommandLine::OnX11() const {
  const QByteArray chosen = ChosenPlatform();
  return chosen.isEmpty() || chosen.startsWith("xcb");
}

bool CommandLine::OnWayland() const { return ChosenPlatform().startsWith("wayland"); }

bool CommandLine::WindowSystemNamed() const {
  return display_ || PlatformNamed() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::optional<CommandLineReply> CommandLine::TakeGameOptions(const QStringList& left) {
  QCommandLineParser parser;
  const Options options(parser);
  if (!parser.parse(NonEmpty(left))) return Error(program_, parser.errorText());
  if (parser.isSet(options.Lang) && LanguageOfCode(parser.value(options.Lang)).isEmpty())
    return UnknownLanguage(program_, parser.value(options.Lang));
  QStringList extra = parser.positionalArguments();
  std::uint16_t port = net::kDefaultPort;
  // --host takes an optional port, which the parser sees as a loose argument.
  if (parser.isSet(options.Host) && !extra.isEmpty()) {
    const auto given = net::ParsePort(extra.first(), true);
    if (!given)
      return Error(program_, QCoreApplication::translate("CommandLine",
                                                         "„%1“ není port UDP (0 až 65535).")
                                 .arg(extra.first()));
    port = *given;
    extra.removeFirst();
  }
  if (!extra.isEmpty())
    return Error(
        program_,
        QCoreApplication::translate("CommandLine", "nečekaný argument „%1“.").arg(extra.first()));
  if (parser.isSet(options.Host) && parser.isSet(options.Join))
    return Error(program_,
                 QCoreApplication::translate("CommandLine", "--host a --join nejdou použít spolu."));
  if (parser.isSet(options.Join) &&
      !net::ParseEndpoint(parser.value(options.Join), net::kDefaultPort))
    return Error(program_, QCoreApplication::translate("CommandLine", "„%1“ není HOST ani HOST:PORT.")
                               .arg(parser.value(options.Join)));
  fullScreen_ = parser.isSet(options.FullScreen);
  if (parser.isSet(options.Host)) {
    network_.What = NetworkStart::Kind::Host;
    network_.Port = port;
  } else if (parser.isSet(options.Join)) {
    network_.What = NetworkStart::Kind::Join;
    network_.Host = parser.value(options.Join);
  }
  return std::nullopt;
}

std::optional<int> AnswerCommandLine(const CommandLine& line, int argc, char* argv[]) {
  if (!line.ReplyBeforeStart()) return std::nullopt;
  // The answer is given in the game's language, which needs an application
  // to translate in; this one needs no display.
  QCoreApplication application(argc, argv);
  Translations translations;
  translations.Use(line.Language());
  return Deliver(*line.ReplyBeforeStart());
}

std::optional<int> RejectLeftoverArguments(CommandLine& line) {
  if (const auto reply = line.TakeGameOptions(QCoreApplication::arguments())) return Deliver(*reply);
  return std::nullopt;
}

std::optional<int> RefuseWithoutDisplay(CommandLine& line, int argc, char* argv[]) {
  if (line.WindowSystemNamed()) return RefuseDeadXDisplay(line, argc, argv);
  // Qt takes its own options out of the arguments only as the application
  // starts; a platform that needs no display lets it do so here.
  qputenv("QT_QPA_PLATFORM", "minimal");
  // What Qt notes as it starts (no runtime folder, say) is of no use to
  // someone who is told there is no display.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  Translations translations;
  translations.Use(line.Language());
  if (const auto exitCode = RejectLeftoverArguments(line)) return *exitCode;
  const QString text = QCoreApplication::translate(
      "CommandLine", "%1: Hra potřebuje grafické prostředí, ale žádný displej není k dispozici "
                     "(není nastaveno DISPLAY ani WAYLAND_DISPLAY).\n");
  return Deliver({1, text.arg(line.Program())});
}

}  // namespace vlnovec
