#!/usr/bin/env bash
# What a save killed half-way left behind is gone once the game has started
# again: the hidden scratch files beside the settings file, and the scratch
# folders that earlier versions made in the temporary folder. Look-alikes
# that are not the game's stay.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup
FOLDER="$XDG_CONFIG_HOME/Tav"

mkdir -p "$FOLDER" "$TMPDIR/vlnovec-Ab12Cd" "$TMPDIR/vlnovec-e2e.Ab12Cd"
printf '[General]\nPlayer1=Stará\n' >"$FOLDER/Vlnovec.conf"
for name in .Vlnovec.conf.Ab12Cd .Vlnovec.conf.Ab12Cd.lock .Vlnovec.conf.notes \
  .Jiny.conf.Ab12Cd; do
  printf '[General\n' >"$FOLDER/$name"
done
printf '[General]\n' >"$TMPDIR/vlnovec-Ab12Cd/edited.conf"
printf '[General]\n' >"$TMPDIR/vlnovec-Ab12Cd/check.conf"
printf 'keep\n' >"$TMPDIR/vlnovec-e2e.Ab12Cd/edited.conf"

start_game "$GAME"
setup_dialog >/dev/null || fail "the setup dialog did not appear"
for gone in "$FOLDER/.Vlnovec.conf.Ab12Cd" "$FOLDER/.Vlnovec.conf.Ab12Cd.lock" \
  "$TMPDIR/vlnovec-Ab12Cd"; do
  [ ! -e "$gone" ] || fail "a killed save's leftover is still there: $gone"
done
for kept in "$FOLDER/Vlnovec.conf" "$FOLDER/.Vlnovec.conf.notes" "$FOLDER/.Jiny.conf.Ab12Cd" \
  "$TMPDIR/vlnovec-e2e.Ab12Cd/edited.conf"; do
  [ -f "$kept" ] || fail "a file that is no leftover of the game went: $kept"
done
grep -qx 'Player1=Stará' "$FOLDER/Vlnovec.conf" || fail "the settings file changed at start"
kill -TERM "$GAME_PID"
wait_exit 15 || fail "SIGTERM did not end the game (status $?)"
GAME_PID=

echo "e2e save leftovers: 1 passed, 0 failed"
