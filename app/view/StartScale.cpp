#include "app/view/StartScale.h"

#include <QByteArray>
#include <cstdlib>

#include "app/start/QtOptions.h"
#include "app/view/ScaleChoice.h"
#include "app/view/ScreenProbe.h"
#include "app/view/WaylandProbe.h"

namespace vlnovec {

void ScaleForScreenBeforeStart(int argc, char* argv[]) {
  if (ScaleChosenByUser([](const char* name) { return qgetenv(name); })) return;
  std::optional<ScreenFacts> facts;
  if (OnX11(argc, argv))
    facts = ProbePrimaryScreen(QtOption(argc, argv, "display"));
  else if (OnWayland(argc, argv))
    facts = ProbeWaylandOutput();
  if (!facts) return;
  const double factor = StartScaleFactor(facts->Size, facts->DesktopScale);
  if (factor != 1.0) setenv("QT_SCALE_FACTOR", ScaleFactorText(factor).constData(), 1);
}

}  // namespace vlnovec
