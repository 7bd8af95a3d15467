#!/usr/bin/env bash
# A guest whose link dies in the middle of a round, on a network of
# namespaces: its worms, person and computer alike, go out on the host and
# the other guest within moments of the cut, not when the round is over;
# its slots are off from the next round, and the others play on with the
# same standings.
#   netns_faults_test.sh GAME
set -uo pipefail
GAME=$1
. "$(dirname "$0")/netns_lib.sh"
netns_setup
new_display alena
new_display bedrich
netns_machine host 0 0 0
netns_machine alena 20 5 0
netns_machine bedrich 20 5 0
netns_wait_links

players host CC---- "Hostitel" "Počítač"
players alena HC---- "Alena" "Alenin počítač"
players bedrich C----- "Bedřich"
play host main --host 0
port=$(host_port host) || exit 1
play alena alena --join "${NS_ADDRESS[host]}:$port"
play bedrich bedrich --join "${NS_ADDRESS[host]}:$port"
wait_log host 'joined:' 60 2

menu=$(on host setup_dialog) || fail "the host's setup dialog did not appear"
arena=$(on host arena_window) || fail "no game window on the host"
on host keys_to "$menu" Return
on host wait_gone "$menu" || fail "Enter did not start the match"
on host wait_round_running "$arena" || fail "no round running on the host"
netns_loss alena 100
cut=$SECONDS
wait_log host "${NS_ADDRESS[alena]}:[0-9]+ was lost" 30
echo "the host gave Alena up $((SECONDS - cut)) s after the cut"
# Within the round, after a second or so of silence, not by the general
# time-out of some seconds once the round is over.
silent=$(grep -oE "${NS_ADDRESS[alena]}:[0-9]+ was lost: silent for [0-9]+ ms in a round" "$WORK/host.log" |
  grep -oE '[0-9]+ ms' | grep -oE '[0-9]+') || fail "Alena was not given up while the round ran"
[ "$silent" -lt 2000 ] || fail "Alena was given up only after $silent ms of silence"
for round in 1 2; do
  for who in host bedrich; do wait_log $who "standings after round $round of 8" 120; done
  [ "$(standings bedrich)" = "$(standings host)" ] ||
    fail "standings after round $round differ: $(standings bedrich) / $(standings host)"
  echo "round $round: $(standings host)"
  [ "$round" = 1 ] && host_goes_on '^Výsledky po 1\. kole z 8$'
done
grep -q 'Alen' <<<"$(standings host)" && fail "Alena's slots still play in round 2: $(standings host)"
echo "e2e netns faults: 1 passed, 0 failed"
