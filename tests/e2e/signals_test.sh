#!/usr/bin/env bash
# Signals end the game in order whenever they come: SIGTERM and SIGHUP in the
# middle of a round, SIGTERM right after start, and SIGTERM when the players
# cannot be saved (nobody is asked to click anything). A named pipe in place
# of the settings file neither hangs the start nor gets replaced.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup
CONFIG="$XDG_CONFIG_HOME/Tav/Vlnovec.conf"

start_match() {
  local menu
  menu=$(setup_dialog) || fail "$1: the setup dialog did not appear"
  # The sounds play from the program's own data, never from files of its own.
  check_no_temp_files
  keys_to "$menu" Return
  wait_gone "$menu" || fail "$1: Enter did not start a match"
  wait_round_running "$(arena_window)" || fail "$1: no trails in the arena after the match started"
}

ended_in_order() {
  wait_exit || fail "$1: the game did not end on its own (status $?)"
  GAME_PID=
  check_no_temp_files
}

for signal in TERM HUP; do
  rm -rf "$XDG_CONFIG_HOME/Tav"
  start_game "$GAME"
  start_match "SIG$signal"
  kill -"$signal" "$GAME_PID"
  ended_in_order "SIG$signal mid-round"
  check_settings_saved
done

# As early as the game listens: the window is not even there yet.
rm -rf "$XDG_CONFIG_HOME/Tav"
start_game "$GAME"
# No pause between the looks: the signal should come as early as it can.
end=$((SECONDS + 30))
until catches_signal "$GAME_PID" 15; do
  ((SECONDS < end)) || fail "the game never began to catch SIGTERM"
done
kill -TERM "$GAME_PID"
ended_in_order "SIGTERM at start"
check_settings_saved

# A folder where the file should be: the save fails, and says so on stderr.
rm -rf "$XDG_CONFIG_HOME/Tav"
mkdir -p "$CONFIG"
start_game "$GAME"
start_match "failed save"
kill -TERM "$GAME_PID"
ended_in_order "SIGTERM with a failed save"
grep -q 'Nastavení hráčů se nepodařilo uložit' "$WORK/game.log" ||
  fail "the failed save was not reported on stderr"

# A named pipe: the game starts as if there were no file and leaves it be.
rm -rf "$XDG_CONFIG_HOME/Tav"
mkdir -p "$XDG_CONFIG_HOME/Tav"
mkfifo "$CONFIG"
start_game "$GAME"
setup_dialog >/dev/null || fail "a named pipe for the settings hung the start"
kill -TERM "$GAME_PID"
ended_in_order "named pipe"
[ -p "$CONFIG" ] || fail "the named pipe was replaced"

echo "e2e signals: 5 passed, 0 failed"
