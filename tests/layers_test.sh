#!/usr/bin/env bash
# Layers only look down: nothing but the program (app/) and what drives the
# whole program (its tests, the benchmarks in tools/bench) includes app/;
# network play (net/) sits right under the program, so nothing below it
# includes it; and the input layer, which the game window and the dialogs
# both stand on, includes nothing of theirs.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
offenders=$(grep -rlE '#include "app/' --include='*.h' --include='*.cpp' \
  engine input media net resources settings tools ui | grep -v '^tools/bench/')
if [ -n "$offenders" ]; then
  echo "outside app/, these include app/:" $offenders
  status=1
fi
offenders=$(grep -rlE '#include "net/' --include='*.h' --include='*.cpp' \
  engine input media resources settings tools ui | grep -v '^tools/bench/')
if [ -n "$offenders" ]; then
  echo "below net/, these include net/:" $offenders
  status=1
fi
offenders=$(grep -rlE '#include "(app|ui|media|settings)/' --include='*.h' --include='*.cpp' input)
if [ -n "$offenders" ]; then
  echo "input/ includes a layer above it:" $offenders
  status=1
fi
exit $status
