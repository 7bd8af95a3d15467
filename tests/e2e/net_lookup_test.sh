#!/usr/bin/env bash
# A guest joining a host by name, through the system's real resolver in a
# network namespace of the test's own, whose hosts file and name server
# are the test's: a name server that never answers is told as such once the
# lookup's own limit is up (not as a host that could not be reached), and a
# name that resolves only to an IPv6 address is told as found but not
# played. Needs root (skipped otherwise).
set -uo pipefail
GAME=$1
. "$(dirname "$0")/netns_lib.sh"
netns_can_run
net_setup
NS="${NS_PREFIX}dns"
NS_CONF="/etc/netns/$NS"

NS_DNS="${NS_PREFIX}ns"

lookup_teardown() {
  local ns pid
  for ns in "$NS" "$NS_DNS"; do
    for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -9 "$pid" 2>/dev/null; done
  done
  ip -n "$NS" link del "${NS_PREFIX}v" 2>/dev/null
  ip netns del "$NS" 2>/dev/null
  ip netns del "$NS_DNS" 2>/dev/null
  rm -rf "$NS_CONF"
  net_teardown
}
trap lookup_teardown EXIT

# ip netns exec puts these over /etc/hosts and /etc/resolv.conf there. The
# name server is another namespace that drops every query it gets.
mkdir -p "$NS_CONF" || fail "cannot make $NS_CONF"
printf '127.0.0.1 localhost\nfd00:76::7 jen6.vlnovec.test\n' >"$NS_CONF/hosts"
printf 'nameserver 10.99.0.53\noptions timeout:30 attempts:1\n' >"$NS_CONF/resolv.conf"
ip netns add "$NS" || fail "no namespace"
ip netns add "$NS_DNS" || fail "no namespace for the name server"
ip -n "$NS" link set lo up
ip link add "${NS_PREFIX}v" netns "$NS" type veth peer name "${NS_PREFIX}w" netns "$NS_DNS" ||
  fail "no link to the name server"
ip -n "$NS" addr add 10.99.0.1/24 dev "${NS_PREFIX}v"
ip -n "$NS_DNS" addr add 10.99.0.53/24 dev "${NS_PREFIX}w"
# An IPv6 address of its own, so the resolver hands out IPv6 addresses at all.
ip -n "$NS" addr add fd00:76::1/64 dev "${NS_PREFIX}v" nodad || netns_skip "no IPv6 here"
ip -n "$NS" link set "${NS_PREFIX}v" up
ip -n "$NS_DNS" link set "${NS_PREFIX}w" up
ip netns exec "$NS_DNS" nft -f - <<EOF || fail "no rule to drop the queries"
table inet vlnovec_dns {
  chain input { type filter hook input priority 0; udp dport 53 drop; tcp dport 53 drop; }
}
EOF
NET_EXEC[alena]="ip netns exec $NS"
players alena C----- "Alena"

now_ms() { date +%s%3N; }

start=$(now_ms)
play alena main --join ticho.vlnovec.test
wait_log alena 'left ticho' 60
took=$(($(now_ms) - start))
grep -q 'jmenný server neodpověděl' "$WORK/alena.log" || fail "not the message of a silent name server: $(grep left "$WORK/alena.log")"
on alena wait_window '^Síťová hra$' 20 >/dev/null || fail "the guest did not tell the player"
echo "a silent name server told $took ms after the start: $(sed -n 's/.*left ticho[^:]*: //p' "$WORK/alena.log")"
# The lookup may still wait for the name server: the game ends all the same.
start=$(now_ms)
kill -TERM "${NET_PID[alena]}"
GAME_PID=${NET_PID[alena]} wait_exit 20 || fail "the guest did not end on SIGTERM while its lookup waited"
echo "SIGTERM ended the game in $(($(now_ms) - start)) ms while the name server was still awaited"
unset "NET_PID[alena]"

play alena main --join jen6.vlnovec.test
wait_log alena 'left jen6' 30
grep -q 'jen s adresou IPv6' "$WORK/alena.log" || fail "not the message of a name found only as IPv6: $(grep left "$WORK/alena.log")"
echo "an IPv6-only name: $(sed -n 's/.*left jen6[^:]*: //p' "$WORK/alena.log")"
echo "e2e net lookup: 1 passed, 0 failed"
