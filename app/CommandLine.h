#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vlnovec {

// What the program says instead of starting the game, and how it ends.
struct CommandLineReply {
  int ExitCode = 0;
  QString Text;  // for standard output when ExitCode is 0, standard error otherwise
};

// The program's own options are --help, --version and --fullscreen. The
// first two are answered from the raw arguments, before any window system is
// touched, so that both work without a display; every other argument is
// left to QApplication, which takes Qt's generic options (-platform,
// -style, ...). Empty: start the game.
std::optional<CommandLineReply> ReplyBeforeStart(const QStringList& arguments);

// Whether --fullscreen stands among the arguments.
bool FullScreenAsked(const QStringList& arguments);

// Once QApplication has taken Qt's options out: anything left is an error.
std::optional<CommandLineReply> ReplyToLeftovers(const QStringList& arguments);

// For main(): answers --help and --version from argv. Empty: go on starting.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

// For main(), after QApplication exists: reports unknown arguments.
std::optional<int> RejectLeftoverArguments();

}  // namespace vlnovec
