#!/usr/bin/env bash
# Prints the game's resident memory over a long session under Xvfb: six
# computer players, the music on (it starts over at every "Nová hra"), and 42
# match starts, each ended 2 s in (Esc, "Ano", "Zpět do menu", "Ano") and
# started again from the setup dialog. VmRSS is read 2 s into the first three
# matches and every tenth after the second. The first match is the warm-up:
# only after it has every dialog been made once (the results, the questions).
# The last lines are the growth over the 40 starts after the second, and
# over all of them.
#   tools/bench/match_restarts.sh [build-dir]      (default build/dev)
#   MATCHES=n changes the 40.
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME="$BUILD/app/vlnovec"
MATCHES=${MATCHES:-40}
. tests/e2e/e2e_lib.sh
e2e_setup

rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }

six_computer_players

start_game "$GAME"
menu=$(setup_dialog) || fail "no setup dialog"
arena=$(arena_window) || fail "no game window"
t0=$(date +%s)
for start in $(seq 0 $((MATCHES + 1))); do
  keys_to "$menu" Return  # "Nová hra" has the focus
  wait_gone "$menu" || fail "match start $((start + 1)): Enter did not start a match"
  sleep 2
  if ((start <= 2 || (start - 1) % 10 == 0 || start == MATCHES + 1)); then
    rss=$(rss_kib "$GAME_PID")
    ((start == 0)) && first=$rss
    ((start == 1)) && warm=$rss
    echo "match start $((start + 1)): VmRSS $(mib "$rss") ($rss KiB)"
  fi
  keys_to "$arena" Escape
  # Six computers seldom finish a round in 2 s, but then the results are up.
  window=$(wait_window '^(Hra pozastavena|Výsledky po 1\. kole z [0-9]+)$') ||
    fail "match start $((start + 1)): neither the question nor the results came"
  if [ "$(xdotool getwindowname "$window")" = "Hra pozastavena" ]; then
    keys_to "$window" Return  # "Ano" is the default
    window=$(wait_window '^Výsledky po 1\. kole z [0-9]+$') ||
      fail "match start $((start + 1)): no results after ending the round"
  fi
  sleep 1.2  # the rows appear one by one, then the buttons
  keys_to "$window" Tab space  # "Zpět do menu"
  question=$(wait_window '^Zpět do menu$') || fail "match start $((start + 1)): no confirmation box"
  keys_to "$question" Return
  wait_gone "$window" || fail "match start $((start + 1)): the results stayed"
  menu=$(setup_dialog) || fail "match start $((start + 1)): the setup dialog did not come back"
done
echo "growth over the $MATCHES match starts after the second: $((rss - warm)) KiB" \
  "($(mib $((rss - warm))))"
echo "growth from the first match start on: $((rss - first)) KiB ($(mib $((rss - first))))," \
  "$(($(date +%s) - t0)) s in all"
kill -TERM "$GAME_PID"
wait_exit 15 >/dev/null
GAME_PID=
