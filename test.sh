#!/usr/bin/env bash
# Sets up, builds and runs every test: unit and dialog tests headless, the
# whole-program tests in their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
ctest --preset "${VLNOVEC_PRESET:-dev}" "$@"
