#include "app/start/QtOptions.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace vlnovec {

const char* QtOption(int argc, char* argv[], const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    const char* option = argv[i];
    if (option[0] != '-') continue;
    ++option;
    if (option[0] == '-') ++option;
    if (std::strcmp(option, name) == 0) return argv[i + 1];
  }
  return nullptr;
}

namespace {
QByteArray ChosenPlatform(int argc, char* argv[]) {
  const char* platform = QtOption(argc, argv, "platform");
  return platform ? QByteArray(platform) : qgetenv("QT_QPA_PLATFORM");
}
}  // namespace

bool OnX11(int argc, char* argv[]) {
  const QByteArray chosen = ChosenPlatform(argc, argv);
  return chosen.isEmpty() || chosen.startsWith("xcb");
}

bool OnWayland(int argc, char* argv[]) { return ChosenPlatform(argc, argv).startsWith("wayland"); }

}  // namespace vlnovec
