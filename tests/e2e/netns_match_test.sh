#!/usr/bin/env bash
# A network game of three machines, each in a network namespace and an X
# server of its own: a host, a guest 50 ±10 ms away each way with 5 % of its
# datagrams lost, and one 100 ±20 ms away. Each machine has a person,
# steered by key presses through XTEST, and the host a computer player too.
# Before the match every setup dialog shows the whole table with each
# machine's round trip, the slow one marked. After each of two rounds all
# three must log the same standings, and at the end show the very same
# screen, arena and results alike.
#   netns_match_test.sh GAME SCREEN_HASH WINDOW_COLOUR_COUNT
set -uo pipefail
GAME=$1
SCREEN_HASH=$2
COLOUR_COUNT=$3
. "$(dirname "$0")/netns_lib.sh"
netns_setup
new_display alena
new_display bedrich
netns_machine host 0 0 0
netns_machine alena 50 10 5
netns_machine bedrich 100 20 0
netns_wait_links
echo "round trips: alena $(netns_round_trip alena) ms, bedrich $(netns_round_trip bedrich) ms"

players host HC---- "Hostitel" "Počítač"
players alena H----- "Alena"
players bedrich H----- "Bedřich Ž."
play host main --host 0
port=$(host_port host) || exit 1
play alena alena --join "${NS_ADDRESS[host]}:$port"
play bedrich bedrich --join "${NS_ADDRESS[host]}:$port"
wait_log host 'joined:' 60 2

# Each person turns left and right in turn while its machine's arena has the
# keyboard, until its log has the round's standings.
steer() {
  local who=$1 round=$2 arena key=Left
  arena=$(on "$who" arena_window) || return
  on "$who" xdotool windowfocus --sync "$arena" 2>/dev/null
  until log_has "$who" "standings after round $round of 2" 1; do
    if [ "$(on "$who" xdotool getwindowfocus 2>/dev/null)" = "$arena" ]; then
      on "$who" xdotool keydown "$key"
      sleep 0.15
      on "$who" xdotool keyup "$key"
    fi
    [ "$key" = Left ] && key=Right || key=Left
    sleep 0.25
  done
}
steer_all() {
  local who
  STEERING=()
  for who in host alena bedrich; do
    steer "$who" "$1" &
    STEERING+=($!)
  done
  NET_EXTRA_PIDS+=("${STEERING[@]}")
}

# Another machine's slot shows that machine's round trip where its right key
# would stand, in yellow when slow: Bedřich's (some 200 ms) on the host's
# and Alena's screens, Alena's (some 100 ms) nowhere; the host's slot 1
# shows each guest its own link, so only Bedřich's is marked.
slot_of() { sed -nE "s/.*joined: '$1' in slot ([0-9]).*/\1/p" "$WORK/host.log"; }
aslot=$(slot_of Alena)
bslot=$(slot_of 'Bedřich Ž.')
slow_marks() {
  local panel=$2 left top
  left=$(((panel - 1) % 3 * 179 + 8 + 96))
  top=$(((panel - 1) / 3 * 105 + 8 + 73))
  on "$1" "$COLOUR_COUNT" "$3" "$left" "$top" 76 21 ffd200
}
marked() { (($(slow_marks "$1" "$2" "$3") > 0)); }
declare -A slow=([host]=$bslot [alena]=$bslot [bedrich]=1) fast=([host]=1 [alena]=1 [bedrich]=$aslot)
for who in host alena bedrich; do
  dialog=$(on $who setup_dialog) || fail "no setup dialog on $who"
  within 30 marked $who ${slow[$who]} "$dialog" ||
    fail "$who's setup dialog does not mark Bedřich's slow link in slot ${slow[$who]}"
  for panel in ${fast[$who]} $aslot; do
    marked $who $panel "$dialog" && fail "$who's setup dialog marks slot $panel as slow"
  done
done

menu=$(on host setup_dialog) || fail "the host's setup dialog did not appear"
on host xdotool mousemove --window "$menu" 290 250 click 1
on host keys_to "$menu" ctrl+a 2
on host xdotool mousemove 0 0
on host keys_to "$menu" Return
on host wait_gone "$menu" || fail "Enter did not start the match"
same_standings() {
  local who
  for who in host alena bedrich; do wait_log $who "standings after round $1 of 2" 120; done
  for who in alena bedrich; do
    [ "$(standings $who)" = "$(standings host)" ] ||
      fail "$who's standings after round $1 differ: $(standings $who) / $(standings host)"
  done
  echo "round $1: $(standings host)"
}
steer_all 1
same_standings 1
wait "${STEERING[@]}"
host_goes_on '^Výsledky po 1\. kole z 2$'
steer_all 2
same_standings 2
wait "${STEERING[@]}"

for who in host alena bedrich; do
  id=$(on $who wait_window '^Výsledky po 2\. kole z 2 \(KONEC HRY\)$' 30) || fail "no final results for $who"
  on $who wait_results_buttons "$id" || fail "$who's final results show no button"
  on $who xdotool windowfocus --sync "$id" mousemove 0 0
done
screens_alike() {
  h=$(DISPLAY=${NET_DISPLAY[main]} "$SCREEN_HASH" "$WORK/host.ppm")
  a=$(DISPLAY=${NET_DISPLAY[alena]} "$SCREEN_HASH" "$WORK/alena.ppm")
  b=$(DISPLAY=${NET_DISPLAY[bedrich]} "$SCREEN_HASH" "$WORK/bedrich.ppm")
  [ "$h" = "$a" ] && [ "$h" = "$b" ]
}
within 30 screens_alike || fail "the three screens differ: host $h, alena $a, bedrich $b"
echo "e2e netns match: 1 passed, 0 failed"
