#!/usr/bin/env bash
# The X server goes away in the middle of a round: the game cannot show
# anything any more, but it still saves the players and removes its
# temporary files before the process ends.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup

mkdir -p "$XDG_CONFIG_HOME/Tav"
printf '[General]\nPlayer2=Změna před pádem\n' >"$XDG_CONFIG_HOME/Tav/Vlnovec.conf"
start_game "$GAME"
menu=$(setup_dialog) || fail "the setup dialog did not appear"
keys_to "$menu" Return
wait_gone "$menu" || fail "Enter did not start a match"
wait_round_running "$(arena_window)" || fail "no trails in the arena after the match started"
kill -KILL "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
# A killed server leaves its socket and lock, which would keep the number
# taken for everybody else.
remove_x_leftovers "$XVFB_PID" "$XVFB_NUMBER"
x_leftovers "$XVFB_PID" "$XVFB_NUMBER" && fail "the killed X server's socket or lock stayed"
XVFB_PID=
wait_exit
status=$?
[ "$status" -ne 124 ] || fail "the game did not end after the display went away"
GAME_PID=

file="$XDG_CONFIG_HOME/Tav/Vlnovec.conf"
n=$(grep -cE '^Player[1-6][LRAH]?=' "$file")
[ "$n" -eq 30 ] || fail "settings file holds $n player values, not 30"
grep -qx 'Player2=Změna před pádem' "$file" || fail "slot 2's name was not kept"
check_no_temp_files
echo "e2e display lost: 1 passed, 0 failed"
