#include "app/view/StartScale.h"

#include <QByteArray>
#include <cstdlib>

#include "app/start/CommandLine.h"
#include "app/view/ScaleChoice.h"
#include "app/view/ScreenProbe.h"

namespace vlnovec {

void ScaleForScreenBeforeStart(const CommandLine& line) {
  if (!line.OnX11()) return;
  const auto facts = ProbePrimaryScreen(line.QtDisplay());
  if (!facts) return;
  if (ScaleChosenElsewhere([](const char* name) { return qgetenv(name); }, facts->XftDpi)) return;
  const double factor = ArenaScale(facts->Size);
  if (factor != 1.0) setenv("QT_SCALE_FACTOR", ScaleFactorText(factor).constData(), 1);
}

}  // namespace vlnovec
