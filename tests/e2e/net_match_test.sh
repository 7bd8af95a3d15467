#!/usr/bin/env bash
# A network game of three machines, each in its own X server: a host and
# two guests, one of them through a relay that delays every datagram by
# 50 ms each way and loses 5 % of them. A two-round match of computer
# players runs to its end; all three must log the same standings after each
# round and at the end show the very same screen, arena and results alike.
set -uo pipefail
GAME=$1
RELAY=$2
SCREEN_HASH=$3
. "$(dirname "$0")/net_lib.sh"
net_setup
new_display alena
new_display bedrich

players host C----- "Hostitel"
players alena C----- "Alena"
players bedrich -C---- "Bedřich Ž."

play host main --host 0
port=$(host_port host) || exit 1
"$RELAY" "$port" 50 5 7 >"$WORK/relay.out" 2>&1 &
NET_EXTRA_PIDS+=($!)
within 30 grep -q '^port ' "$WORK/relay.out"
relay=$(sed -n 's/^port //p' "$WORK/relay.out")
[ -n "$relay" ] || fail "the relay did not start"

play alena alena --join "127.0.0.1:$port"
play bedrich bedrich --join "127.0.0.1:$relay"
wait_log host 'joined:' 30 2

menu=$(on host setup_dialog) || fail "the host's setup dialog did not appear"
# Two rounds: the rounds field, emptied and typed into; Enter starts.
on host xdotool mousemove --window "$menu" 290 250 click 1
on host keys_to "$menu" ctrl+a 2
on host xdotool mousemove 0 0
on host keys_to "$menu" Return
same_standings() {
  local who
  for who in host alena bedrich; do wait_log $who "standings after round $1 of 2" 120; done
  for who in alena bedrich; do
    [ "$(standings $who)" = "$(standings host)" ] ||
      fail "$who's standings after round $1 differ: $(standings $who) / $(standings host)"
  done
  echo "round $1: $(standings host)"
}
same_standings 1

host_goes_on '^Výsledky po 1\. kole z 2$'
same_standings 2

# The same screen everywhere: the last arena behind the same results.
for who in host alena bedrich; do
  id=$(on $who wait_window '^Výsledky po 2\. kole z 2 \(KONEC HRY\)$' 30) || fail "no final results for $who"
  on $who wait_results_buttons "$id" || fail "$who's final results show no button"
  on $who xdotool windowfocus --sync "$id" mousemove 0 0
done
screens_alike() {
  h=$(DISPLAY=${NET_DISPLAY[main]} "$SCREEN_HASH")
  a=$(DISPLAY=${NET_DISPLAY[alena]} "$SCREEN_HASH")
  b=$(DISPLAY=${NET_DISPLAY[bedrich]} "$SCREEN_HASH")
  [ "$h" = "$a" ] && [ "$h" = "$b" ]
}
within 30 screens_alike || fail "the three screens differ: host $h, alena $a, bedrich $b"

# After the match: Bedřich waits in his setup dialog, the host goes back to
# its own and Alena's results follow it there; the host's next match takes
# both guests along, and Bedřich leaves it with Esc.
leave_results() {
  local stats=$1 question
  on "$2" keys_to "$stats" Tab space  # "Zpět do menu"
  question=$(on "$2" wait_window '^Zpět do menu$') || fail "no question on $2"
  on "$2" keys_to "$question" Return  # "Yes"
}
leave_results "$(on bedrich wait_window '^Výsledky po 2\. kole z 2')" bedrich
bmenu=$(on bedrich setup_dialog) || fail "Bedřich's setup dialog did not come after the match"
astats=$(on alena wait_window '^Výsledky po 2\. kole z 2')
leave_results "$(on host wait_window '^Výsledky po 2\. kole z 2')" host
menu=$(on host setup_dialog) || fail "the host's setup dialog did not come back"
on alena wait_gone "$astats" || fail "Alena's results did not follow the host back to the menu"
amenu=$(on alena setup_dialog) || fail "Alena is not in her setup dialog"
on host keys_to "$menu" Return
on bedrich wait_gone "$bmenu" || fail "the host's second match did not reach Bedřich"
on alena wait_gone "$amenu" || fail "the host's second match did not reach Alena"
barena=$(on bedrich arena_window) || fail "no game window for Bedřich"
on bedrich keys_to "$barena" Escape
box=$(on bedrich wait_window '^Síťová hra$') || fail "Esc did not ask Bedřich whether to leave"
on bedrich keys_to "$box" Return
# Its goodbye travels once, unacknowledged: lost on the lossy link, the host
# finds out by the silence instead.
wait_log host ' (left|was lost)([: ]|$)' 30
on bedrich setup_dialog >/dev/null || fail "Bedřich did not come back to his own setup dialog"

for who in alena bedrich host; do
  kill -TERM "${NET_PID[$who]}"
  GAME_PID=${NET_PID[$who]} wait_exit 20 || fail "$who's game did not end on SIGTERM"
  unset "NET_PID[$who]"
done
echo "e2e net match: 1 passed, 0 failed"
