#!/usr/bin/env bash
# The soak: many scripted matches (soak_match.sh), PARALLEL at a time, each a
# game of its own under an Xvfb of its own, with stress-ng keeping LOAD more
# cores busy. Core dumps are collected: the core size limit is lifted and
# kernel.core_pattern points into the output folder for the run (needs
# root; the old pattern comes back at the end). Prints a line per match
# that went wrong and then the counts; the logs of those matches and any
# core dumps stay in the output folder, which is printed.
#   tools/soak/soak.sh [build-dir]     (default build/dev)
#   MATCHES=300 PARALLEL=10 ROUNDS=3 LOAD=2 change the defaults; EARLY=1
#   presses each result with Enter from the moment it shows (soak_match.sh).
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=$(realpath "${1:-build/dev}")
MATCHES=${MATCHES:-300}
PARALLEL=${PARALLEL:-10}
ROUNDS=${ROUNDS:-3}
LOAD=${LOAD:-2}
GAME="$BUILD/app/vlnovec"
export WINDOW_PIXEL="$BUILD/tests/e2e/window_pixel" ARENA_PIXELS="$BUILD/tests/e2e/arena_pixels"
for tool in "$GAME" "$WINDOW_PIXEL" "$ARENA_PIXELS"; do
  [ -x "$tool" ] || { echo "soak: no $tool; build everything first (./test.sh or tools/setup.sh test)" >&2; exit 2; }
done
if ((LOAD > 0)) && ! command -v stress-ng >/dev/null; then
  echo "soak: stress-ng is missing: apt-get install stress-ng, or LOAD=0" >&2
  exit 2
fi

OUT=$(mktemp -d -t vlnovec-soak.XXXXXX)
# Copies, so that the build folder may be rebuilt while the soak runs.
mkdir -p "$OUT/cores" "$OUT/bin"
cp "$GAME" "$WINDOW_PIXEL" "$ARENA_PIXELS" "$OUT/bin/"
GAME="$OUT/bin/vlnovec"
export WINDOW_PIXEL="$OUT/bin/window_pixel" ARENA_PIXELS="$OUT/bin/arena_pixels"
chmod 1777 "$OUT/cores"
old_pattern=$(cat /proc/sys/kernel/core_pattern)
load_pid=
finish() {
  [ -n "$load_pid" ] && kill "$load_pid" 2>/dev/null && wait "$load_pid" 2>/dev/null
  [ "$(cat /proc/sys/kernel/core_pattern)" = "$old_pattern" ] ||
    echo "$old_pattern" >/proc/sys/kernel/core_pattern
}
trap finish EXIT
ulimit -c unlimited
if echo "$OUT/cores/core.%e.%p" 2>/dev/null >/proc/sys/kernel/core_pattern; then
  echo "soak: core dumps go to $OUT/cores"
else
  echo "soak: kernel.core_pattern cannot be changed here (not root?): cores go where it says: $old_pattern"
fi
if ((LOAD > 0)); then
  stress-ng --cpu "$LOAD" --quiet </dev/null >/dev/null 2>&1 &
  load_pid=$!
fi

export EARLY=${EARLY:-0}
echo "soak: $MATCHES matches of $ROUNDS rounds (EARLY=$EARLY), $PARALLEL at a time, $LOAD cores busy besides; output in $OUT"
start=$(date +%s)
seq 1 "$MATCHES" |
  xargs -P "$PARALLEL" -I{} bash tools/soak/soak_match.sh {} "$OUT" "$GAME" "$ROUNDS" >"$OUT/results" 2>"$OUT/errors"
grep -v ': ok,' "$OUT/results"
ok=$(grep -c ': ok,' "$OUT/results")
failed=$(grep -c ': FAILED' "$OUT/results")
exited=$(grep ': FAILED' "$OUT/results" | grep -vc 'game status running')
cores=$(find "$OUT/cores" -type f | wc -l)
echo "soak: $ok of $MATCHES matches played to the end, $failed went wrong ($exited with the game" \
  "gone by itself), $cores core dumps, in $(($(date +%s) - start)) s"
echo "soak: output in $OUT"
