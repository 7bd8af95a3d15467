#include "app/view/StartScale.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>

#include "app/view/ScaleChoice.h"
#include "app/view/ScreenProbe.h"

namespace vlnovec {

namespace {

// The value of one of Qt's own options (-platform xcb, -display :1).
const char* QtOption(int argc, char* argv[], const char* name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0 ||
        (argv[i][0] == '-' && std::strcmp(argv[i] + 1, name) == 0))
      return argv[i + 1];
  return nullptr;
}

bool OnX11(int argc, char* argv[]) {
  const char* platform = QtOption(argc, argv, "-platform");
  const QByteArray chosen = platform ? QByteArray(platform) : qgetenv("QT_QPA_PLATFORM");
  return chosen.isEmpty() || chosen.startsWith("xcb");
}

}  // namespace

void ScaleForScreenBeforeStart(int argc, char* argv[]) {
  if (!OnX11(argc, argv)) return;
  const auto facts = ProbePrimaryScreen(QtOption(argc, argv, "-display"));
  if (!facts) return;
  if (ScaleChosenElsewhere([](const char* name) { return qgetenv(name); }, facts->XftDpi)) return;
  const double factor = ArenaScale(facts->Size);
  if (factor != 1.0) setenv("QT_SCALE_FACTOR", ScaleFactorText(factor).constData(), 1);
}

}  // namespace vlnovec
