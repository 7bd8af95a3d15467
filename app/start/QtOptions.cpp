/*
 * Looks Qt options up in the raw argv; for the platform, the command line wins over
 * QT_QPA_PLATFORM.
 */
#include "app/start/QtOptions.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace vlnovec {

const char* QtOption(int argc, char* argv[], const char* name) {
  // Stops one short of the end, so an option without a value counts as absent.
  for (int i = 1; i + 1 < argc; ++i) {
    const char* option = argv[i];
    if (option[0] != '-') continue;
    ++option;
    if (option[0] == '-') ++option;
    if (std::strcmp(option, name) == 0) return argv[i + 1];
  }
  return nullptr;
}

bool OnX11(int argc, char* argv[]) {
  const char* platform = QtOption(argc, argv, "platform");
  const QByteArray chosen = platform ? QByteArray(platform) : qgetenv("QT_QPA_PLATFORM");
  return chosen.isEmpty() || chosen.startsWith("xcb");
}

}  // namespace vlnovec
