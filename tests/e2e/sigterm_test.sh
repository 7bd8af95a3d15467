#!/usr/bin/env bash
# SIGTERM in the middle of a round ends the game as closing it would: the
# players saved, no temporary sound file left.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup

start_game "$GAME"

menu=$(setup_dialog) || fail "the setup dialog did not appear"
[ -n "$(find "$TMPDIR" -maxdepth 1 -name 'Tav*.mid')" ] || fail "no temporary music file while running"
keys_to "$menu" Return
wait_gone "$menu" || fail "Enter did not start a match"
sleep 1
kill -TERM "$GAME_PID"
wait_exit 15 || fail "SIGTERM did not end the game (status $?)"

check_settings_saved
check_no_temp_files
echo "e2e sigterm: 1 passed, 0 failed"
