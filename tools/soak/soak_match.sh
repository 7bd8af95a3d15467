#!/usr/bin/env bash
# One match of the soak (see soak.sh): a game of its own under an Xvfb of its
# own, six computer players, ROUNDS rounds at the top speed, each result
# continued with Enter, back to the menu and "Konec hry". Prints one line:
# "ok" with the time, or what went wrong, the game's status if it ended,
# and how long after the last key press that was seen.
#   soak_match.sh NUMBER OUT GAME ROUNDS
# EARLY=1: each result but the last is pressed with Enter from the moment it
# shows, ten times a second, rows or no rows, until it goes.
set -uo pipefail
N=$1 OUT=$2 GAME=$3 ROUNDS=$4
EARLY=${EARLY:-0}
. "$(dirname "$0")/../../tests/e2e/e2e_lib.sh"
E2E_LIMIT=${E2E_LIMIT:-900}
now_ms() { date +%s%3N; }
step=start
last_key=$(now_ms)
begun=$(now_ms)

# Everything that ends a match early comes here: a FAIL of the helpers too.
fail() {
  local status=running since=$(($(now_ms) - last_key))
  if [ -n "${GAME_PID:-}" ] && ! game_alive; then
    wait "$GAME_PID"
    status=$?
    GAME_PID=
  fi
  echo "match $N: FAILED at $step: $* (game status $status, seen $since ms after the last key)"
  [ -s "${WORK:-}/game.log" ] && cp "$WORK/game.log" "$OUT/match-$N.log"
  exit 1
}
press() {
  last_key=$(now_ms)
  keys_to "$@"
}

e2e_setup
six_computer_players
start_game "$GAME"
menu=$(setup_dialog) || fail "no setup dialog"
# The number of rounds (its field), then Tab, Tab to the speed and End: the
# fastest. Enter presses "Nová hra", the default button.
step=setup
xdotool mousemove --window "$menu" 289 249 click --repeat 2 1
press "$menu" ctrl+a "$ROUNDS" Tab Tab End Return
wait_gone "$menu" || fail "Enter did not start a match"
for round in $(seq 1 "$ROUNDS"); do
  step="round $round"
  # The last ones add "(KONEC HRY)".
  stats=$(wait_window "^Výsledky po $round\\. kole z $ROUNDS( \\(KONEC HRY\\))?\$" 180) ||
    fail "no results"
  step="results $round"
  if ((EARLY)) && ((round < ROUNDS)); then
    # Enter again and again from the moment the results show, while their
    # rows still come, until they go.
    end=$((SECONDS + 60))
    until window_hidden "$stats"; do
      ((SECONDS < end)) || fail "the results stayed under Enter"
      game_alive || fail "the game ended"
      last_key=$(now_ms)
      keys_to "$stats" Return 2>/dev/null
      sleep 0.1
    done
    continue
  fi
  wait_results_buttons "$stats" || fail "the results never showed their buttons"
  ((round == ROUNDS)) && break
  press "$stats" Return  # "Pokračovat"
  step="after results $round"
  wait_gone "$stats" || fail "the results stayed after Enter"
done
((EARLY)) && { wait_results_buttons "$stats" || fail "the last results never showed their buttons"; }
# The last results have "Zpět do menu" alone.
press "$stats" Tab space
step="back to the menu"
# The way back may ask first.
if question=$(wait_window '^Zpět do menu$' 5); then
  press "$question" Return
fi
wait_gone "$stats" || fail "the last results stayed"
menu=$(setup_dialog) || fail "the setup dialog did not come back"
step=quit
last_key=$(now_ms)
xdotool mousemove --window "$menu" 96 290 click 1  # "Konec hry"
wait_exit 30
status=$?
GAME_PID=
[ "$status" -eq 0 ] || fail "the game ended with status $status after Konec hry"
echo "match $N: ok, $ROUNDS rounds in $((($(now_ms) - begun) / 1000)) s"
