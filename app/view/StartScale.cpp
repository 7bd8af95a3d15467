/*
 * Probes the screen over X11 or Wayland, whichever the command line selects, and puts the
 * resulting factor into the environment for Qt to read.
 */
#include "app/view/StartScale.h"

#include <QByteArray>
#include <cstdlib>

#include "app/start/CommandLine.h"
#include "app/view/ScaleChoice.h"
#include "app/view/ScreenProbe.h"
#include "app/view/WaylandProbe.h"

namespace vlnovec {

void ScaleForScreenBeforeStart(const CommandLine& line) {
  if (ScaleChosenByUser([](const char* name) { return qgetenv(name); })) return;
  std::optional<ScreenFacts> facts;
  if (line.OnX11())
    facts = ProbePrimaryScreen(line.QtDisplay());
  else if (line.OnWayland())
    facts = ProbeWaylandOutput();
  if (!facts) return;
  const double factor = StartScaleFactor(facts->Size, facts->DesktopScale);
  // Without facts, or at a factor of exactly 1, the environment stays untouched.
  if (factor != 1.0) setenv("QT_SCALE_FACTOR", ScaleFactorText(factor).constData(), 1);
}

}  // namespace vlnovec
