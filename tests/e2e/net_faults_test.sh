#!/usr/bin/env bash
# What goes wrong in a network game, with real machines in their own X
# servers: a guest killed in the middle of a round (its worm goes out, its
# slot is off after that round, the match goes on), ten thousand foreign
# datagrams and malformed messages from real ENet clients at the host in
# play (each sender dropped, the game goes on), and the host killed in the
# middle of a round (the guest says so once, in Czech, and is back in its
# own setup dialog with its own players).
set -uo pipefail
GAME=$1
NET_FLOOD=$2
. "$(dirname "$0")/net_lib.sh"
net_setup
new_display alena
new_display bedrich

players host C----- "Hostitel"
players alena C----- "Alena"
players bedrich C----- "Bedřich"

play host main --host 0
port=$(host_port host) || exit 1
play alena alena --join "127.0.0.1:$port"
play bedrich bedrich --join "127.0.0.1:$port"
wait_log host 'joined:' 30 2

menu=$(on host setup_dialog) || fail "the host's setup dialog did not appear"
arena=$(on host arena_window) || fail "no game window on the host"
on host keys_to "$menu" Return
on host wait_gone "$menu" || fail "Enter did not start the match"
on host wait_round_running "$arena" || fail "no round running on the host"
kill -9 "${NET_PID[bedrich]}"
unset "NET_PID[bedrich]"
wait_log host 'was lost' 30
wait_log host 'standings after round 1 of 8' 120
wait_log alena 'standings after round 1 of 8' 120
[ "$(standings alena)" = "$(standings host)" ] || fail "standings differ: $(standings alena) / $(standings host)"
grep -q 'Bedřich' <<<"$(standings host)" || fail "the lost guest's worm is not in round 1: $(standings host)"
echo "round 1 with a guest lost: $(standings host)"

host_goes_on '^Výsledky po 1\. kole z 8$'
# Mid-round 2, without the lost guest: the flood, then malformed messages.
flood=$("$NET_FLOOD" "$port") || fail "the host kept a misbehaving client: $flood"
echo "$flood"
[ "$(grep -c 'dropped\|turned away' "$WORK/host.log")" -ge 4 ] || fail "the host did not log the clients it dropped"
wait_log host 'standings after round 2 of 8' 120
wait_log alena 'standings after round 2 of 8' 120
[ "$(standings alena)" = "$(standings host)" ] || fail "standings differ: $(standings alena) / $(standings host)"
grep -q 'Bedřich' <<<"$(standings host)" && fail "the lost guest's slot still plays in round 2: $(standings host)"
echo "round 2 after the flood: $(standings host)"

guest_stats=$(on alena wait_window '^Výsledky po 2\. kole z 8$' 60) || fail "no results on the guest"
host_goes_on '^Výsledky po 2\. kole z 8$'
on alena wait_gone "$guest_stats" || fail "the guest's results did not follow the host's"
on host wait_round_running "$arena" || fail "no third round running on the host"
kill -9 "${NET_PID[host]}"
unset "NET_PID[host]"
box=$(on alena wait_window '^Síťová hra$' 20) || fail "the guest did not say the host was gone"
grep -q 'Spojení s hostitelem se přerušilo' "$WORK/alena.log" || fail "not the message of a lost host"
on alena keys_to "$box" Return
menu=$(on alena setup_dialog) || fail "the guest's setup dialog did not come back"
on alena keys_to "$menu" Tab space  # "Konec hry"
GAME_PID=${NET_PID[alena]} wait_exit 20 || fail "the guest did not end"
unset "NET_PID[alena]"
grep -qx 'Player1=Alena' "$WORK/alena/config/Tav/Vlnovec.conf" || fail "the guest's own player is not kept"
echo "e2e net faults: 1 passed, 0 failed"
