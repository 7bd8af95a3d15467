#include "app/start/CommandLine.h"

#include <QCommandLineOption>
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>

#include "app/start/QtOptions.h"
#include "app/start/Version.h"
#include "app/view/ScreenProbe.h"
#include "net/Endpoint.h"
#include "net/NetConstants.h"
#include "ui/Translations.h"

namespace vlnovec {

namespace {

// Made when needed, so that the descriptions come in the language in use.
struct Options {
  QCommandLineOption Help{
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("CommandLine", "Vypíše tuto nápovědu a skončí.")};
  QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                             QCoreApplication::translate("CommandLine", "Vypíše verzi a skončí.")};
  QCommandLineOption Lang{
      QStringLiteral("lang"),
      QCoreApplication::translate("CommandLine", "Použije jazyk KÓD (%1) místo jazyka prostředí.")
          .arg(GameLanguages().join(QStringLiteral(", "))),
      //: The value of --lang in the help, in capitals.
      QCoreApplication::translate("CommandLine", "KÓD")};
  QCommandLineOption FullScreen{
      QStringLiteral("fullscreen"),
      QCoreApplication::translate(
          "CommandLine", "Spustí hru přes celou obrazovku (F11 přepíná mezi celou obrazovkou a oknem).")};
  QCommandLineOption Host{
      QStringLiteral("host"),
      QCoreApplication::translate("CommandLine",
                                  "Založí síťovou hru na portu UDP PORT uvedeném za volbou (bez něj %1; "
                                  "0 nechá systém vybrat volný port a vypíše ho).")
          .arg(net::kDefaultPort)};
  QCommandLineOption Join{
      QStringLiteral("join"),
      QCoreApplication::translate("CommandLine",
                                  "Připojí se k síťové hře na počítači HOST (port %1, není-li uveden).")
          .arg(net::kDefaultPort),
      //: The value of --join in the help: a computer's name or address and a port.
      QCoreApplication::translate("CommandLine", "HOST[:PORT]")};
};

// Single-dash words are read whole, as Qt's own options are (-platform, not
// -p -l -a ...), so that no Qt option is mistaken for -h or -v.
void DefineOptions(QCommandLineParser& parser, const Options& options) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "Vlnovec, arkádová hra pro jednoho až šest hráčů u jedné klávesnice."));
  parser.addOption(options.Help);
  parser.addOption(options.Version);
  parser.addOption(options.Lang);
  parser.addOption(options.FullScreen);
  parser.addOption(options.Host);
  parser.addOption(options.Join);
}

QStringList NonEmpty(const QStringList& arguments) {
  return arguments.isEmpty() ? QStringList{QString()} : arguments;
}

QString ProgramName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("vlnovec") : name;
}

QString HelpText(const QCommandLineParser& parser, const QString& program) {
  // The parser's own usage line would name the program as QCoreApplication
  // does, not as it was called.
  QString text = parser.helpText();
  text.replace(0, text.indexOf(u'\n'),
               QCoreApplication::translate("CommandLine", "Použití: %1 [volby]").arg(program));
  // The port is optional, which the parser cannot say; the column stays.
  text.replace(QStringLiteral("  --host       "), QStringLiteral("  --host [PORT]"));
  return text + u'\n' +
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

// No --lang, or one naming a language the game speaks.
bool KnownLanguage(const QCommandLineParser& parser, const Options& options) {
  return !parser.isSet(options.Lang) || !LanguageOfCode(parser.value(options.Lang)).isEmpty();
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

bool WindowSystemNamed(const QStringList& arguments) {
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  // Qt's options, which it also takes with two dashes.
  for (const QString& argument : arguments.mid(1))
    for (const char* option : {"-platform", "--platform", "-display", "--display"})
      if (argument == QLatin1String(option)) return true;
  return false;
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
std::optional<int> RefuseDeadXDisplay(int argc, char* argv[]) {
  if (!OnX11(argc, argv)) return std::nullopt;
  const bool platformNamed =
      QtOption(argc, argv, "platform") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  if (!platformNamed && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return std::nullopt;
  const char* option = QtOption(argc, argv, "display");
  const QByteArray display = option ? QByteArray(option) : qgetenv("DISPLAY");
  if (display.isEmpty() || XServerAnswers(display.constData())) return std::nullopt;
  // Qt's platform cannot start, so the message is translated without one.
  const QCoreApplication app(argc, argv);
  Translations translations;
  translations.Use(ChosenLanguage(QCoreApplication::arguments()));
  const QString text = QCoreApplication::translate(
      "CommandLine", "%1: Hra potřebuje grafické prostředí, ale displej %2 neodpovídá.\n");
  return Deliver({1, text.arg(ProgramName(QCoreApplication::arguments()),
                              QString::fromLocal8Bit(display))});
}

}  // namespace

std::optional<CommandLineReply> ReplyBeforeStart(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  DefineOptions(parser, options);
  // Errors wait for QApplication: they may be Qt's options. Help and version
  // are answered whatever else stands beside them.
  parser.parse(NonEmpty(arguments));
  const QString program = ProgramName(arguments);
  if (parser.isSet(options.Help)) return CommandLineReply{0, HelpText(parser, program)};
  if (parser.isSet(options.Version)) return CommandLineReply{0, VersionText()};
  // A --lang with nothing after it is told with the other errors, as Qt words them.
  if (!parser.value(options.Lang).isEmpty() && !KnownLanguage(parser, options))
    return UnknownLanguage(program, parser.value(options.Lang));
  return std::nullopt;
}

std::optional<CommandLineReply> ReplyToLeftovers(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  DefineOptions(parser, options);
  const QString program = ProgramName(arguments);
  if (!parser.parse(NonEmpty(arguments))) return Error(program, parser.errorText());
  if (!KnownLanguage(parser, options)) return UnknownLanguage(program, parser.value(options.Lang));
  QStringList extra = parser.positionalArguments();
  // --host takes an optional port, which the parser sees as a loose argument.
  if (parser.isSet(options.Host) && !extra.isEmpty()) {
    if (!net::ParsePort(extra.first(), true))
      return Error(program, QCoreApplication::translate("CommandLine",
                                                        "„%1“ není port UDP (0 až 65535).")
                                .arg(extra.first()));
    extra.removeFirst();
  }
  if (!extra.isEmpty())
    return Error(
        program,
        QCoreApplication::translate("CommandLine", "nečekaný argument „%1“.").arg(extra.first()));
  if (parser.isSet(options.Host) && parser.isSet(options.Join))
    return Error(program,
                 QCoreApplication::translate("CommandLine", "--host a --join nejdou použít spolu."));
  if (parser.isSet(options.Join) &&
      !net::ParseEndpoint(parser.value(options.Join), net::kDefaultPort))
    return Error(program, QCoreApplication::translate("CommandLine", "„%1“ není HOST ani HOST:PORT.")
                              .arg(parser.value(options.Join)));
  return std::nullopt;
}

QString ChosenLanguage(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  DefineOptions(parser, options);
  parser.parse(NonEmpty(arguments));
  if (const QString language = LanguageOfCode(parser.value(options.Lang)); !language.isEmpty())
    return language;
  return ChooseLanguage(QLocale::system().uiLanguages());
}

bool FullScreenAsked(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  DefineOptions(parser, options);
  parser.parse(NonEmpty(arguments));
  return parser.isSet(options.FullScreen);
}

NetworkStart NetworkStartOf(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  DefineOptions(parser, options);
  parser.parse(NonEmpty(arguments));
  NetworkStart start;
  if (parser.isSet(options.Host)) {
    start.What = NetworkStart::Kind::Host;
    const QStringList extra = parser.positionalArguments();
    start.Port = extra.isEmpty() ? net::kDefaultPort : net::ParsePort(extra.first(), true).value_or(0);
  } else if (parser.isSet(options.Join)) {
    start.What = NetworkStart::Kind::Join;
    start.Host = parser.value(options.Join);
  }
  return start;
}

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  const QStringList arguments = ArgumentList(argc, argv);
  if (!ReplyBeforeStart(arguments)) return std::nullopt;
  // The answer is given in the game's language, which needs an application
  // to translate in; this one needs no display.
  QCoreApplication application(argc, argv);
  Translations translations;
  translations.Use(ChosenLanguage(arguments));
  return Deliver(*ReplyBeforeStart(arguments));
}

std::optional<int> RejectLeftoverArguments() {
  if (const auto reply = ReplyToLeftovers(QCoreApplication::arguments())) return Deliver(*reply);
  return std::nullopt;
}

std::optional<int> RefuseWithoutDisplay(int argc, char* argv[]) {
  if (WindowSystemNamed(ArgumentList(argc, argv))) return RefuseDeadXDisplay(argc, argv);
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
  translations.Use(ChosenLanguage(QCoreApplication::arguments()));
  if (const auto exitCode = RejectLeftoverArguments()) return *exitCode;
  const QString text = QCoreApplication::translate(
      "CommandLine", "%1: Hra potřebuje grafické prostředí, ale žádný displej není k dispozici "
                     "(není nastaveno DISPLAY ani WAYLAND_DISPLAY).\n");
  return Deliver({1, text.arg(ProgramName(QCoreApplication::arguments()))});
}

}  // namespace vlnovec
