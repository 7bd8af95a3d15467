#!/usr/bin/env bash
# Sets up, builds and runs every test: unit and dialog tests headless, the
# whole-program tests in their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
# Every test makes its temporary files under a folder of this run's own,
# which goes with whatever a test killed at its time-out could not remove.
run_tmp=$(mktemp -d -t vlnovec-tests.XXXXXX)
trap 'rm -rf "$run_tmp"' EXIT
mkdir -m 700 "$run_tmp/runtime"
export TMPDIR="$run_tmp" XDG_RUNTIME_DIR="$run_tmp/runtime"
ctest --preset "${VLNOVEC_PRESET:-dev}" "$@"
