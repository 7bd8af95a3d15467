#!/usr/bin/env bash
# What the X server really shows of the arena a few seconds into a round of
# six computer players: the background picture, not black or leftovers, and
# every player's colour on it.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup

six_computer_players

start_game "$GAME"
menu=$(setup_dialog) || fail "the setup dialog did not appear"
arena=$(arena_window) || fail "no game window"
keys_to "$menu" Return
wait_gone "$menu" || fail "Enter did not start a match"
# A few seconds into the round six trails have grown to a few hundred pixels.
wait_round_running "$arena" 1200 || fail "the trails did not grow in the arena"

shown=$("$ARENA_PIXELS" "$arena" "$E2E_DIR/../../resources/BACK.bmp") ||
  fail "could not read the arena's pixels"
picture=$(sed -n 's/^picture //p' <<<"$shown")
read -r -a slots <<<"$(sed -n 's/^slots //p' <<<"$shown")"
echo "arena: ${picture}% background picture, player colours: ${slots[*]} pixels"
# Six short trails cover only a few per cent of the arena.
awk -v p="$picture" 'BEGIN {exit !(p >= 80)}' || fail "only ${picture}% of the arena shows the picture"
for n in 0 1 2 3 4 5; do
  [ "${slots[$n]:-0}" -ge 20 ] || fail "player $((n + 1))'s colour hardly shows (${slots[$n]:-0} pixels)"
done

kill -TERM "$GAME_PID"
wait_exit || fail "the game did not end on SIGTERM (status $?)"
GAME_PID=
echo "e2e arena paint: 1 passed, 0 failed"
