#!/usr/bin/env bash
# A signal the game was started with ignored stays ignored: under nohup a
# closed terminal (SIGHUP) does not end it, and neither does SIGINT when the
# shell that started it in the background made it ignore that. A signal left
# at its default still ends the game in order.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup

# Whether the game's process ignores the signal numbered $2.
ignores_signal() {
  local mask
  mask=$(awk '/^SigIgn:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> ($2 - 1)) & 1 ))
}

# A background job of a script ignores SIGINT from the start; nohup adds SIGHUP.
start_game nohup "$GAME"
menu=$(setup_dialog) || fail "nohup: the setup dialog did not appear"
for signal in 1 2; do
  ignores_signal "$GAME_PID" "$signal" || fail "signal $signal, ignored at start, is no longer ignored"
done
catches_signal "$GAME_PID" 15 || fail "nohup: SIGTERM is not caught"
kill -HUP "$GAME_PID"
kill -INT "$GAME_PID"
# Still there to start a match, which it could not if either had ended it.
keys_to "$menu" Return
wait_gone "$menu" || fail "after SIGHUP and SIGINT, Enter did not start a match"
kill -0 "$GAME_PID" 2>/dev/null || fail "SIGHUP or SIGINT ended the game"
kill -TERM "$GAME_PID"
wait_exit 15 || fail "nohup: SIGTERM did not end the game (status $?)"
GAME_PID=
check_settings_saved
check_no_temp_files

# SIGINT at its default, as in a terminal: Ctrl+C ends the game in order.
rm -rf "$XDG_CONFIG_HOME/Tav"
start_game env --default-signal=INT "$GAME"
setup_dialog >/dev/null || fail "SIGINT: the setup dialog did not appear"
catches_signal "$GAME_PID" 2 || fail "SIGINT at its default is not caught"
kill -INT "$GAME_PID"
wait_exit 15 || fail "SIGINT did not end the game (status $?)"
GAME_PID=
check_settings_saved
check_no_temp_files

echo "e2e ignored signals: 2 passed, 0 failed"
