#!/usr/bin/env bash
# Hosting from home through a real router daemon: the host in a home
# network behind a "router" namespace running miniupnpd, a guest outside it.
# With UPnP and NAT-PMP on, the host shows the router's outside address; the
# guest joins that address and a round is played; the router's list holds
# the mapping while the host runs and not after it ends by "Konec hry", by
# SIGTERM, when its X server goes, or by SIGKILL and a new start that takes
# the leftover over. A host bound to one address asks nothing; a short lease
# is renewed before it runs out. The same with only NAT-PMP; a router that
# refuses is quoted; with no router daemon, or one that drops the requests,
# the host says within a few seconds that it is on the local network only.
# Needs root (skipped otherwise).
set -uo pipefail
GAME=$1
PROBE=$2
. "$(dirname "$0")/net_lib.sh"
. "$(dirname "$0")/router_lib.sh"
router_can_run || exit "$SKIPPED"
net_setup
trap 'router_teardown; net_teardown' EXIT
router_setup
new_display outside
NET_EXEC_ONLY=1
PORT=24642
FRIENDS="Přátelé z internetu: $ROUTER_OUTSIDE:$PORT"

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

mapped() { router_mappings | grep -qx "$PORT->$HOME_ADDRESS:$PORT"; }
unmapped() { [ -z "$(router_mappings)" ]; }
upnp_lists_ours() {
  ip netns exec "$HOME_NS" upnpc -l 2>/dev/null | grep -q "UDP *$PORT->$HOME_ADDRESS:$PORT *'Vlnovec'"
}

# A home machine hosting under NAME until the router answered as REGEX:
# host_home NAME REGEX [DISPLAY-NAME]; TOOK is the seconds from its start
# to that line.
host_home() {
  local start
  NET_EXEC[$1]="ip netns exec $HOME_NS"
  NET_BIND[$1]=every
  players "$1" C----- "Doma"
  start=$(now)
  play "$1" "${3:-main}" --host
  wait_log "$1" "$2" 20
  TOOK=$(since "$start")
}

# ends_on NAME SIGNAL: the game ends, and in order but for a SIGKILL.
ends_on() {
  local status
  kill "-$2" "${NET_PID[$1]}"
  GAME_PID=${NET_PID[$1]} wait_exit 20
  status=$?
  unset "NET_PID[$1]"
  [ "$status" = 0 ] || { [ "$2" = KILL ] && [ "$status" != 124 ]; } || fail "$1 did not end on SIG$2 ($status)"
}

# --- UPnP and NAT-PMP: a round with a guest from outside, then SIGTERM ---
router_start yes yes
host_home host "$FRIENDS \(UPnP\)"
echo "UPnP: '$FRIENDS' shown $TOOK s after the start"
within 10 mapped || fail "the router lists no mapping while the game hosts: $(router_mappings)"
upnp_lists_ours || fail "upnpc -l does not list our mapping"
NET_EXEC[guest]="ip netns exec $OUTSIDE_NS"
players guest -C---- "Zvenku"
play guest outside --join "$ROUTER_OUTSIDE:$PORT"
wait_log host 'joined:' 30
menu=$(on host setup_dialog) || fail "the host's setup dialog did not appear"
on host keys_to "$menu" Return
for who in host guest; do wait_log $who 'standings after round 1 of 8' 120; done
[ "$(standings guest)" = "$(standings host)" ] ||
  fail "standings differ: $(standings guest) / $(standings host)"
echo "round 1 over the router: $(standings host)"
ends_on guest TERM
ends_on host TERM
within 10 unmapped || fail "the mapping outlived the host's SIGTERM: $(router_mappings)"

# --- a host bound to one address (as the other tests host) asks no router ---
searches() { grep -c 'SSDP M-SEARCH\|NAT-PMP.*request received' "$WORK/miniupnpd.out"; }
before=$(searches)
[ "$before" -gt 0 ] || fail "miniupnpd logs no requests: the check below would see none"
NET_EXEC[bound]="ip netns exec $HOME_NS"
NET_BIND[bound]=$HOME_ADDRESS
players bound C----- "Doma"
play bound main --host
wait_log bound 'Hra je dostupná jen v místní síti\.' 20
ends_on bound TERM
[ "$(searches)" = "$before" ] || fail "a host bound to one address asked the router: $(grep 'M-SEARCH\|NAT-PMP' "$WORK/miniupnpd.out" | tail -n 2)"

# --- "Konec hry" ---
host_home host2 "$FRIENDS"
within 10 mapped || fail "no mapping for the second host"
menu=$(on host2 setup_dialog) || fail "the second host's setup dialog did not appear"
on host2 keys_to "$menu" Tab space  # "Konec hry"
GAME_PID=${NET_PID[host2]} wait_exit 30 || fail "\"Konec hry\" did not end the host"
unset "NET_PID[host2]"
within 10 unmapped || fail "the mapping outlived \"Konec hry\": $(router_mappings)"

# --- the X server gone ---
new_display homex
homex_xvfb=${NET_XVFB[homex]}
host_home hostx "$FRIENDS" homex
within 10 mapped || fail "no mapping for the host on its own X server"
on hostx setup_dialog >/dev/null || fail "the host's setup dialog did not appear on its X server"
kill "$homex_xvfb"
GAME_PID=${NET_PID[hostx]} wait_exit 30
[ $? != 124 ] || fail "the host did not end when its X server went"
unset "NET_PID[hostx]"
within 10 unmapped || fail "the mapping outlived the host's X server: $(router_mappings)"

# --- SIGKILL leaves the mapping; the next host takes it over and removes it ---
host_home host3 "$FRIENDS"
within 10 mapped || fail "no mapping for the third host"
ends_on host3 KILL
mapped || fail "a killed host's mapping is gone already: the test shows nothing"
host_home host4 "$FRIENDS"
[ "$(router_mappings | wc -l)" = 1 ] || fail "the leftover was not taken over: $(router_mappings)"
ends_on host4 TERM
within 10 unmapped || fail "the taken-over mapping outlived the host: $(router_mappings)"

# --- a short lease is renewed while it is held, and removed after ---
# The router drops a lease of 4 s that nobody renews within about as long;
# ours stays for twice that.
ip netns exec "$HOME_NS" "$PROBE" "$PORT" 4 14 >"$WORK/probe.out" 2>&1 &
NET_EXTRA_PIDS+=($!)
within 10 mapped || fail "the probe got no mapping: $(cat "$WORK/probe.out")"
held_until=$((SECONDS + 8))
while ((SECONDS < held_until)); do
  mapped || fail "a 4 s lease was not renewed: gone after $((SECONDS - held_until + 8)) s"
  sleep 0.2
done
within 20 grep -q '^closed' "$WORK/probe.out" || fail "the probe did not end"
within 10 unmapped || fail "the probe's mapping outlived it: $(router_mappings)"

# --- only NAT-PMP ---
router_stop
router_start no yes
host_home host5 "$FRIENDS \(NAT-PMP\)"
echo "NAT-PMP: '$FRIENDS' shown $TOOK s after the start"
within 10 mapped || fail "no NAT-PMP mapping while the game hosts: $(router_mappings)"
NET_EXEC[guest2]="ip netns exec $OUTSIDE_NS"
players guest2 -C---- "Zvenku"
play guest2 outside --join "$ROUTER_OUTSIDE:$PORT"
wait_log host5 'joined:' 30
ends_on guest2 TERM
ends_on host5 TERM
within 10 unmapped || fail "the NAT-PMP mapping outlived the host: $(router_mappings)"

# --- a router that refuses: its own words, and nothing mapped ---
router_stop
router_start yes yes refuse
host_home host7 'Router port neotevřel: .+'
echo "refused: '$(grep -o 'Router port neotevřel: .*' "$WORK/host7.log")' shown $TOOK s after the start"
unmapped || fail "a refused request left a mapping: $(router_mappings)"
ends_on host7 TERM

# --- no router daemon at all ---
router_stop
host_home host6 'Žádný router neodpověděl: hra je dostupná jen v místní síti\.'
echo "no router: 'local network only' shown $TOOK s after the start"
ends_on host6 TERM

# A gateway that drops the requests instead of refusing them is given up too.
ip netns exec "$ROUTER_NS" nft -f - <<NFT || fail "cannot make the router silent"
table inet ${ROUTER_TABLE}_silent {
  chain input {
    type filter hook input priority 0; policy accept;
    udp dport { 1900, 5351 } drop
  }
}
NFT
start=$(now)
ip netns exec "$HOME_NS" "$PROBE" "$PORT" 4 30 >"$WORK/probe.out" 2>&1 &
NET_EXTRA_PIDS+=($!)
within 20 grep -q '^no-router' "$WORK/probe.out" || fail "a silent gateway was not given up: $(cat "$WORK/probe.out")"
echo "silent gateway: given up after $(since "$start") s"

echo "e2e router: 1 passed, 0 failed"
