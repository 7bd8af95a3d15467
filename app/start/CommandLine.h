#pragma once

#include <QByteArray>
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

// What the command line asks of the network: --host [PORT] or --join HOST[:PORT].
struct NetworkStart {
  enum class Kind { None, Host, Join };
  Kind What = Kind::None;
  std::uint16_t Port = 0;  // Host: 0 lets the system pick a free port
  QString Host;            // Join
};

// The program's own options are --help, --version, --lang, --fullscreen,
// --host and --join; QApplication takes Qt's generic ones (-platform,
// -display, -style, ...) out as it starts. The arguments are read once, as
// the program starts, before any window system is touched: help, version
// and a language the game does not speak are answered from them, so that
// they work without a display, and they give the game's language and Qt's
// platform and display, which the start scale and the display check need
// before Qt reads them itself. What QApplication leaves is checked once it
// has taken its own, and gives the full screen and the network start.
class CommandLine {
 public:
  CommandLine(int argc, char* argv[]);
  explicit CommandLine(const QStringList& arguments);

  // The name the program was called by.
  const QString& Program() const { return program_; }
  // The one --lang names, else the first of the desktop's that the game
  // speaks, else Czech.
  const QString& Language() const { return language_; }
  // Help, version or a language the game does not speak, whatever else
  // stands beside them; empty: go on starting. The texts are in the
  // language of the translators installed.
  std::optional<CommandLineReply> ReplyBeforeStart() const;

  // Qt's -display; null when it is not given.
  const char* QtDisplay() const { return display_ ? display_->constData() : nullptr; }
  // Whether Qt will start on X11: no other platform is chosen on the
  // command line or in QT_QPA_PLATFORM.
  bool OnX11() const;
  // Whether Qt is told to start on Wayland, on the command line or in
  // QT_QPA_PLATFORM.
  bool OnWayland() const;
  // Whether a platform is chosen, on the command line or in QT_QPA_PLATFORM.
  bool PlatformNamed() const;
  // Whether a window system to start on is named at all: a platform, an X
  // or a Wayland display.
  bool WindowSystemNamed() const;

  // Reads what QApplication left of the arguments; the error when anything
  // there is wrong.
  std::optional<CommandLineReply> TakeGameOptions(const QStringList& left);
  // From TakeGameOptions.
  bool FullScreen() const { return fullScreen_; }
  const NetworkStart& Network() const { return network_; }

 private:
  // The platform named on the command line, else in QT_QPA_PLATFORM.
  QByteArray ChosenPlatform() const;

  QString program_;
  QString language_;
  bool help_ = false;
  bool version_ = false;
  QString unknownLanguage_;  // a non-empty --lang the game does not speak
  std::optional<QByteArray> platform_;
  std::optional<QByteArray> display_;
  bool fullScreen_ = false;
  NetworkStart network_;
};

// For main(): answers --help, --version and a wrong --lang, in the game's
// language. Empty: go on starting.
std::optional<int> AnswerCommandLine(const CommandLine& line, int argc, char* argv[]);

// For main(), after QApplication exists: reports what is wrong with what it
// left of the arguments.
std::optional<int> RejectLeftoverArguments(CommandLine& line);

// For main(), before QApplication: when no window system to start on is
// named at all (a platform in QT_QPA_PLATFORM or on the command line, an X
// or Wayland display), where Qt could only abort, reports unknown arguments
// as a start would, or else in one line that there is no display; the same
// line, naming it, for an X display that does not answer. Empty: go on
// starting.
std::optional<int> RefuseWithoutDisplay(CommandLine& line, int argc, char* argv[]);

}  // namespace vlnovec
