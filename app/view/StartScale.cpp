#include "app/view/StartScale.h"

#include <QByteArray>
#include <cstdlib>

#include "app/start/QtOptions.h"
#include "app/view/ScaleChoice.h"
#include "app/view/ScreenProbe.h"

namespace vlnovec {

void ScaleForScreenBeforeStart(int argc, char* argv[]) {
  if (!OnX11(argc, argv)) return;
  const auto facts = ProbePrimaryScreen(QtOption(argc, argv, "display"));
  if (!facts) return;
  if (ScaleChosenElsewhere([](const char* name) { return qgetenv(name); }, facts->XftDpi)) return;
  const double factor = ArenaScale(facts->Size);
  if (factor != 1.0) setenv("QT_SCALE_FACTOR", ScaleFactorText(factor).constData(), 1);
}

}  // namespace vlnovec
