#!/usr/bin/env bash
# What the game makes of odd things beside its settings file. What a save
# killed half-way left behind is gone once the game has started again: the
# hidden scratch files beside the settings file; look-alikes that are not the
# game's stay. A named pipe where the lock goes neither hangs the start nor
# the end, and is left alone.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup
FOLDER="$XDG_CONFIG_HOME/Tav"

mkdir -p "$FOLDER"
printf '[General]\nPlayer1=Stará\n' >"$FOLDER/Vlnovec.conf"
for name in .Vlnovec.conf.Ab12Cd .Vlnovec.conf.Ab12Cd.lock .Vlnovec.conf.notes \
  .Jiny.conf.Ab12Cd; do
  printf '[General\n' >"$FOLDER/$name"
done

start_game "$GAME"
setup_dialog >/dev/null || fail "the setup dialog did not appear"
for gone in "$FOLDER/.Vlnovec.conf.Ab12Cd" "$FOLDER/.Vlnovec.conf.Ab12Cd.lock"; do
  [ ! -e "$gone" ] || fail "a killed save's leftover is still there: $gone"
done
for kept in "$FOLDER/Vlnovec.conf" "$FOLDER/.Vlnovec.conf.notes" "$FOLDER/.Jiny.conf.Ab12Cd"; do
  [ -f "$kept" ] || fail "a file that is no leftover of the game went: $kept"
done
grep -qx 'Player1=Stará' "$FOLDER/Vlnovec.conf" || fail "the settings file changed at start"
kill -TERM "$GAME_PID"
wait_exit 15 || fail "SIGTERM did not end the game (status $?)"
GAME_PID=

# The save at the end finds the lock taken, says so and keeps the old file.
mkfifo "$FOLDER/Vlnovec.conf.lock"
start_game "$GAME"
setup_dialog >/dev/null || fail "a named pipe at the lock's path hung the start"
kill -TERM "$GAME_PID"
wait_exit 15 || fail "a named pipe at the lock's path hung the end (status $?)"
GAME_PID=
grep -q 'soubor má zamčený jiný program' "$WORK/game.log" ||
  fail "the save did not report the lock as taken: $(cat "$WORK/game.log")"
[ -p "$FOLDER/Vlnovec.conf.lock" ] || fail "the named pipe at the lock's path was replaced"
grep -qx 'Player1=Stará' "$FOLDER/Vlnovec.conf" || fail "the settings file changed"
check_no_temp_files

echo "e2e settings folder: 2 passed, 0 failed"
