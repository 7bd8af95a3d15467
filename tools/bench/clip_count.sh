#!/usr/bin/env bash
# Counts the frames at full scale in what the game puts out while six
# computer players play (music on, the crash sound at every crash), caught
# with SDL's disk driver under Xvfb: SECONDS_OF_PLAY (54) seconds of output,
# each result continued with Enter. Prints the count, the longest run of
# them and the loudest sample.
#   tools/bench/clip_count.sh [build-dir]      (default build/dev)
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME="$BUILD/app/vlnovec"
PLAY=${SECONDS_OF_PLAY:-54}
export WINDOW_PIXEL="$BUILD/tests/e2e/window_pixel"
. tests/e2e/e2e_lib.sh
e2e_setup
six_computer_players
out="$WORK/out.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$out start_game "$GAME"
menu=$(setup_dialog) || fail "no setup dialog"
keys_to "$menu" Return
wait_gone "$menu" || fail "Enter did not start a match"
bytes=$((PLAY * 22050 * 4))
while (($(stat -c %s "$out" 2>/dev/null || echo 0) < bytes)); do
  game_alive || fail "the game ended"
  if stats=$(xdotool search --onlyvisible --name '^Výsledky po' 2>/dev/null | tail -n1) && [ -n "$stats" ] &&
    results_buttons_shown "$stats"; then
    keys_to "$stats" Return
  fi
  sleep 0.2
done
kill -TERM "$GAME_PID"
wait_exit 30 >/dev/null
GAME_PID=
python3 - "$out" "$bytes" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()[:int(sys.argv[2])]
s = struct.unpack('<%dh' % (len(data) // 2), data[:len(data) // 4 * 4])
clipped = longest = run = 0
for i in range(0, len(s), 2):
    if max(abs(s[i]), abs(s[i + 1])) >= 32767:
        clipped += 1; run += 1; longest = max(longest, run)
    else:
        run = 0
print("%.0f s of play: %d frames at full scale (longest run %d), loudest sample %d"
      % (len(s) / 2 / 22050, clipped, longest, max(abs(v) for v in s)))
PY
