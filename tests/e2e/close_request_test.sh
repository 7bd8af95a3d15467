#!/usr/bin/env bash
# The window system asks the game window to close (as a taskbar's Close or
# Alt+F4 would) while each kind of dialog is open: the game ends on its own,
# the players saved and no temporary sound file left.
set -uo pipefail
GAME=$1
SEND_CLOSE=$2
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup

open_setup() { :; }
open_about() {
  xdotool mousemove --window "$1" 460 282 click 1  # "více informací..."
  wait_window '^Informace o hře Vlnovec$' >/dev/null || fail "the about box did not open"
}
open_results() {
  keys_to "$1" Return
  wait_window '^Výsledky po 1\. kole z 8$' 90 >/dev/null || fail "no results after the first round"
}
open_question() {
  keys_to "$1" Return
  wait_gone "$1" || fail "Enter did not start a match"
  keys_to "$2" Escape
  wait_window '^Hra pozastavena$' >/dev/null || fail "Esc did not ask whether to end the round"
}

passed=0
for dialog in setup about results question; do
  rm -rf "$XDG_CONFIG_HOME/Tav"
  start_game "$GAME"
  menu=$(setup_dialog) || fail "$dialog: the setup dialog did not appear"
  arena=$(arena_window) || fail "$dialog: the game window did not appear"
  "open_$dialog" "$menu" "$arena"
  "$SEND_CLOSE" "$arena" || fail "$dialog: could not send the close request"
  wait_exit || fail "$dialog: a close request did not end the game (status $?)"
  GAME_PID=
  check_settings_saved
  check_no_temp_files
  passed=$((passed + 1))
done
echo "e2e close request: $passed passed, 0 failed"
