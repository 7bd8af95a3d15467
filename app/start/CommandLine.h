#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace vlnovec {

// What the program says instead of starting the game, and how it ends.
struct CommandLineReply {
  int ExitCode = 0;
  QString Text;  // for standard output when ExitCode is 0, standard error otherwise
};

// The program's own options are --help, --version, --lang and --fullscreen.
// Help, version and a language the game does not speak are answered from the
// raw arguments, before any window system is touched, so that they work
// without a display; every other argument is left to QApplication, which
// takes Qt's generic options (-platform, -style, ...). Empty: start the game.
// The texts are in the language of the translators installed.
std::optional<CommandLineReply> ReplyBeforeStart(const QStringList& arguments);

// Whether --fullscreen stands among the arguments.
bool FullScreenAsked(const QStringList& arguments);

// Once QApplication has taken Qt's options out: anything left is an error.
std::optional<CommandLineReply> ReplyToLeftovers(const QStringList& arguments);

// The game's language: the one --lang names, else the first of the desktop's
// that the game speaks, else Czech.
QString ChosenLanguage(const QStringList& arguments);

// What the command line asks of the network: --host [PORT] or --join
// HOST[:PORT]. Only for arguments ReplyToLeftovers found in order.
struct NetworkStart {
  enum class Kind { None, Host, Join };
  Kind What = Kind::None;
  std::uint16_t Port = 0;  // Host: 0 lets the system pick a free port
  QString Host;            // Join
};
NetworkStart NetworkStartOf(const QStringList& arguments);

// For main(): answers --help, --version and a wrong --lang from argv, in the
// game's language. Empty: go on starting.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

// For main(), after QApplication exists: reports unknown arguments.
std::optional<int> RejectLeftoverArguments();

// For main(), before QApplication: when no window system to start on is
// named at all (a platform in QT_QPA_PLATFORM or on the command line, an X
// or Wayland display), where Qt could only abort, reports unknown arguments
// as a start would, or else in one line that there is no display; the same
// line, naming it, for an X display that does not answer. Empty: go on
// starting.
std::optional<int> RefuseWithoutDisplay(int argc, char* argv[]);

}  // namespace vlnovec
