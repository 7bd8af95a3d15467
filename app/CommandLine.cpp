#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/Version.h"
#include "net/Endpoint.h"
#include "net/NetConstants.h"

namespace vlnovec {

namespace {

const QCommandLineOption kHelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Displays this help and exits."));
const QCommandLineOption kVersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Displays the version and exits."));
const QCommandLineOption kHostOption(
    QStringLiteral("host"),
    QStringLiteral("Hosts a network game on UDP port PORT, given after the option (%1 if not; 0 lets "
                   "the system pick one and print it).")
        .arg(net::kDefaultPort));
const QCommandLineOption kJoinOption(QStringLiteral("join"),
                                     QStringLiteral("Joins the network game hosted at HOST (port %1 "
                                                    "unless given).")
                                         .arg(net::kDefaultPort),
                                     QStringLiteral("HOST[:PORT]"));

// Single-dash words are read whole, as Qt's own options are (-platform, not
// -p -l -a ...), so that no Qt option is mistaken for -h or -v.
void DefineOptions(QCommandLineParser& parser) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Vlnovec, an arcade game for one to six players who share one keyboard."));
  parser.addOption(kHelpOption);
  parser.addOption(kVersionOption);
  parser.addOption(kHostOption);
  parser.addOption(kJoinOption);
}

QString ProgramName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("vlnovec") : name;
}

QString HelpText(const QCommandLineParser& parser, const QString& program) {
  // The parser's own usage line would name the program only through a
  // QCoreApplication, which does not exist yet.
  QString text = parser.helpText();
  text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(program));
  // The port is optional, which the parser cannot say; the column stays.
  text.replace(QStringLiteral("  --host       "), QStringLiteral("  --host [PORT]"));
  return text + QStringLiteral(
                    "\nQt's generic options, such as -platform and -style, are also accepted.\n");
}

QString VersionText() {
  return QStringLiteral(
             "Vlnovec %1\n"
             "Copyright (C) 2026 The Vlnovec developers\n"
             "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n")
      .arg(QString::fromLatin1(kVersion));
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

}  // namespace

std::optional<CommandLineReply> ReplyBeforeStart(const QStringList& arguments) {
  QCommandLineParser parser;
  DefineOptions(parser);
  // Errors wait for QApplication: they may be Qt's options. Help and version
  // are answered whatever else stands beside them.
  parser.parse(arguments.isEmpty() ? QStringList{QString()} : arguments);
  if (parser.isSet(kHelpOption)) return CommandLineReply{0, HelpText(parser, ProgramName(arguments))};
  if (parser.isSet(kVersionOption)) return CommandLineReply{0, VersionText()};
  return std::nullopt;
}

std::optional<CommandLineReply> ReplyToLeftovers(const QStringList& arguments) {
  QCommandLineParser parser;
  DefineOptions(parser);
  const QString program = ProgramName(arguments);
  const QString hint = QStringLiteral("Try '%1 --help' for more information.\n").arg(program);
  if (!parser.parse(arguments.isEmpty() ? QStringList{QString()} : arguments))
    return CommandLineReply{1, QStringLiteral("%1: %2\n").arg(program, parser.errorText()) + hint};
  const auto error = [&](const QString& text) {
    return CommandLineReply{1, QStringLiteral("%1: %2\n").arg(program, text) + hint};
  };
  QStringList extra = parser.positionalArguments();
  // --host takes an optional port, which the parser sees as a loose argument.
  if (parser.isSet(kHostOption) && !extra.isEmpty()) {
    if (!net::ParsePort(extra.first(), true))
      return error(QStringLiteral("'%1' is no UDP port (0 to 65535).").arg(extra.first()));
    extra.removeFirst();
  }
  if (!extra.isEmpty()) return error(QStringLiteral("unexpected argument '%1'.").arg(extra.first()));
  if (parser.isSet(kHostOption) && parser.isSet(kJoinOption))
    return error(QStringLiteral("--host and --join cannot go together."));
  if (parser.isSet(kJoinOption) && !net::ParseEndpoint(parser.value(kJoinOption), net::kDefaultPort))
    return error(QStringLiteral("'%1' is no HOST or HOST:PORT.").arg(parser.value(kJoinOption)));
  return std::nullopt;
}

NetworkStart NetworkStartOf(const QStringList& arguments) {
  QCommandLineParser parser;
  DefineOptions(parser);
  parser.parse(arguments.isEmpty() ? QStringList{QString()} : arguments);
  NetworkStart start;
  if (parser.isSet(kHostOption)) {
    start.What = NetworkStart::Kind::Host;
    const QStringList extra = parser.positionalArguments();
    start.Port = extra.isEmpty() ? net::kDefaultPort : net::ParsePort(extra.first(), true).value_or(0);
  } else if (parser.isSet(kJoinOption)) {
    start.What = NetworkStart::Kind::Join;
    start.Host = parser.value(kJoinOption);
  }
  return start;
}

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  if (const auto reply = ReplyBeforeStart(ArgumentList(argc, argv))) return Deliver(*reply);
  return std::nullopt;
}

std::optional<int> RejectLeftoverArguments() {
  if (const auto reply = ReplyToLeftovers(QCoreApplication::arguments())) return Deliver(*reply);
  return std::nullopt;
}

std::optional<int> RefuseWithoutDisplay(int argc, char* argv[]) {
  if (WindowSystemNamed(ArgumentList(argc, argv))) return std::nullopt;
  // Qt takes its own options out of the arguments only as the application
  // starts; a platform that needs no display lets it do so here.
  qputenv("QT_QPA_PLATFORM", "minimal");
  // What Qt notes as it starts (no runtime folder, say) is of no use to
  // someone who is told there is no display.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  if (const auto exitCode = RejectLeftoverArguments()) return *exitCode;
  const QString text = QCoreApplication::translate(
      "CommandLine", "%1: Hra potřebuje grafické prostředí, ale žádný displej není k dispozici "
                     "(není nastaveno DISPLAY ani WAYLAND_DISPLAY).\n");
  return Deliver({1, text.arg(ProgramName(QCoreApplication::arguments()))});
}

}  // namespace vlnovec
