#!/usr/bin/env bash
# Prints what the game sends to the X server from its start through the
# results of the second round (the player who never turns, so the rounds end
# soon), read through xtrace under Xvfb: the bytes of every window icon it
# sends (each results dialog sends its own), and of all its requests.
#   tools/bench/x_traffic.sh [build-dir]      (default build/dev; needs xtrace)
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME="$BUILD/app/vlnovec"
command -v xtrace >/dev/null || { echo "x_traffic: needs xtrace (apt-get install xtrace)" >&2; exit 1; }
export WINDOW_PIXEL="$BUILD/tests/e2e/window_pixel"
. tests/e2e/e2e_lib.sh
e2e_setup

# The game talks to a display of xtrace's, which passes everything on.
REAL=$DISPLAY
FAKE=$((${REAL#:} + 50))
xtrace -n -k -m 4 -d "$REAL" -D ":$FAKE" -o "$WORK/trace" </dev/null >/dev/null 2>&1 &
XTRACE_PID=$!
export DISPLAY=":$FAKE"
within 30 xdpyinfo_quiet || fail "xtrace on $DISPLAY does not answer"

start_game "$GAME"
menu=$(setup_dialog) || fail "no setup dialog"
keys_to "$menu" Return
stats=$(wait_window '^Výsledky po 1\. kole z 8$' 90) || fail "no results after the first round"
wait_results_buttons "$stats" || fail "the results dialog never showed its buttons"
keys_to "$stats" Return
stats=$(wait_window '^Výsledky po 2\. kole z 8$' 90) || fail "no results after the second round"
wait_results_buttons "$stats" || fail "the second results dialog never showed its buttons"
kill "$XTRACE_PID"
wait "$XTRACE_PID" 2>/dev/null

# xtrace's lines: connection:direction:sequence:bytes: what. The game's
# connection is the one that sent the icons.
game=$(grep -m1 '"_NET_WM_ICON")' "$WORK/trace" | cut -d: -f1)
[ -n "$game" ] || fail "the game sent no window icon"
grep "^$game:<" "$WORK/trace" | awk -F: '
  /ChangeProperty/ && /"_NET_WM_ICON"\)/ { icons++; iconBytes += $4 }
  { all += $4 }
  END {
    printf "window icons sent: %d, %d bytes (%.1f KB each)\n", icons, iconBytes, iconBytes / icons / 1000
    printf "all requests of the game: %.0f KB\n", all / 1000
  }'
