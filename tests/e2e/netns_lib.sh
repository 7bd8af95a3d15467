# Machines on a network of their own, on top of net_lib.sh: each machine in
# a network namespace, all on one bridge, a guest's link delayed (with
# jitter) by a wire filter and made lossy by nftables. Needs root; a caller
# without it, or without the tools, is skipped (exit 77).
#
#   host ns: eth0 ──────────────────────────────┐
#   guest ns: eth0 ── guest bridge ── tap A ─ vde hub ─ wirefilter ─ tap B ─┴─ shared bridge
#
# The bridges, taps and daemons live in one more namespace, the switch's.
# Every name carries this run's number: other runs of the suite make theirs
# at the same time. Everything goes at the end, also on failure.
. "$(dirname "${BASH_SOURCE[0]}")/net_lib.sh"

NS_PREFIX="vn$$"
NS_SWITCH="${NS_PREFIX}sw"
NS_SUBNET=10.77.0
declare -A NS_ADDRESS
NS_MACHINES=()

netns_skip() {
  echo "SKIP: $*" >&2
  exit 77
}

netns_can_run() {
  [ "$(id -u)" -eq 0 ] || netns_skip "network namespaces need root"
  local tool
  for tool in ip nft vde_switch wirefilter; do
    command -v "$tool" >/dev/null || netns_skip "$tool is not installed"
  done
  ip netns add "${NS_PREFIX}probe" 2>/dev/null || netns_skip "no network namespaces can be made here"
  ip netns del "${NS_PREFIX}probe"
}

netns_setup() {
  netns_can_run
  net_setup
  trap netns_teardown EXIT
  netns_network
}

# The switch's namespace with the shared bridge; machines come after.
netns_network() {
  ip netns add "$NS_SWITCH" || fail "no switch namespace"
  ip -n "$NS_SWITCH" link add "${NS_PREFIX}br" type bridge || fail "no shared bridge"
  ip -n "$NS_SWITCH" link set "${NS_PREFIX}br" up
}

netns_teardown() {
  netns_remove
  net_teardown
}

# Removes every machine and the switch, with all that runs there.
netns_remove() {
  local ns pid dev
  for ns in "${NS_MACHINES[@]/#/$NS_PREFIX}" "$NS_SWITCH"; do
    # The games, the hubs and the wire filters: only what runs in our own
    # namespaces, one by one.
    for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -9 "$pid" 2>/dev/null; done
  done
  for ns in "${NS_MACHINES[@]/#/$NS_PREFIX}" "$NS_SWITCH"; do
    ip netns pids "$ns" >/dev/null 2>&1 || continue
    # Devices go with their namespace; named here so that none can outlive it.
    for dev in $(ip -n "$ns" -o link show 2>/dev/null | awk -F': ' '{print $2}' | cut -d@ -f1); do
      [ "$dev" = lo ] || ip -n "$ns" link del "$dev" 2>/dev/null
    done
    ip netns del "$ns" 2>/dev/null
  done
  NS_MACHINES=()
}

# A machine of its own: netns_machine NAME DELAY-MS JITTER-MS LOSS-PERCENT.
# Delay and jitter hold each way; a link with neither goes straight onto the
# shared bridge. Its games run there through NET_EXEC; NS_ADDRESS[NAME] is
# its address.
netns_machine() {
  local name=$1 delay=$2 jitter=$3 loss=$4
  local ns="${NS_PREFIX}$name" n=$((${#NS_MACHINES[@]} + 1))
  local sw="ip -n $NS_SWITCH" tag="${NS_PREFIX}$n"
  NS_MACHINES+=("$name")
  ip netns add "$ns" || fail "no namespace for $name"
  ip -n "$ns" link set lo up
  ip link add eth0 netns "$ns" type veth peer name "${tag}p" netns "$NS_SWITCH" ||
    fail "no link for $name"
  NS_ADDRESS[$name]="$NS_SUBNET.$n"
  ip -n "$ns" addr add "${NS_ADDRESS[$name]}/24" dev eth0
  ip -n "$ns" link set eth0 up
  $sw link set "${tag}p" up
  if [ "$delay" = 0 ] && [ "$jitter" = 0 ]; then
    $sw link set "${tag}p" master "${NS_PREFIX}br"
  else
    local dir="$WORK/vde-$name"
    $sw link add "${tag}b" type bridge
    $sw link set "${tag}p" master "${tag}b"
    $sw tuntap add dev "${tag}a" mode tap
    $sw tuntap add dev "${tag}t" mode tap
    $sw link set "${tag}a" master "${tag}b"
    $sw link set "${tag}t" master "${NS_PREFIX}br"
    local dev
    for dev in "${tag}b" "${tag}a" "${tag}t"; do $sw link set "$dev" up; done
    ip netns exec "$NS_SWITCH" vde_switch --daemon --hub --tap "${tag}a" --sock "$dir" \
      </dev/null >"$WORK/vde-$name.log" 2>&1 || fail "the hub for $name did not start"
    within 10 test -S "$dir/ctl" || fail "the hub for $name made no socket"
    ip netns exec "$NS_SWITCH" setsid -f sh -c \
      "sleep infinity | exec wirefilter -v '$dir:tap://${tag}t' -d $delay+$jitter" \
      </dev/null >"$WORK/wirefilter-$name.log" 2>&1 || fail "the wire filter for $name did not start"
  fi
  # Loss both ways, on the machine itself; turned up or down by netns_loss.
  ip netns exec "$ns" nft -f - <<EOF || fail "no loss rules for $name"
table inet vlnovec_link {
  chain input { type filter hook input priority 0; }
  chain output { type filter hook output priority 0; }
}
EOF
  netns_loss "$name" "$loss"
  NET_EXEC[$name]="ip netns exec $ns"
  NET_BIND[$name]=${NS_ADDRESS[$name]}
}

# Loses LOSS per cent of the machine's datagrams each way; 100 cuts its link.
netns_loss() {
  local ns="${NS_PREFIX}$1" chain rule
  for chain in input output; do
    ip netns exec "$ns" nft flush chain inet vlnovec_link "$chain"
    if [ "$2" -ge 100 ]; then
      rule="meta l4proto udp drop"
    elif [ "$2" -gt 0 ]; then
      rule="meta l4proto udp numgen random mod 100 < $2 drop"
    else
      continue
    fi
    ip netns exec "$ns" nft add rule inet vlnovec_link "$chain" $rule ||
      fail "the loss rule for $1 was refused"
  done
}

# Waits until every machine reaches the first (the host) through its link.
netns_wait_links() {
  local name
  for name in "${NS_MACHINES[@]:1}"; do
    within 30 ip netns exec "${NS_PREFIX}$name" ping -c1 -W1 "${NS_ADDRESS[${NS_MACHINES[0]}]}" \
      >/dev/null 2>&1 || fail "$name does not reach ${NS_MACHINES[0]}"
  done
}

# The median round trip in ms from a machine to the host, over COUNT pings.
netns_round_trip() {
  ip netns exec "${NS_PREFIX}$1" ping -q -c "${2:-10}" -i 0.05 "${NS_ADDRESS[${NS_MACHINES[0]}]}" 2>/dev/null |
    sed -nE 's|.*= [0-9.]+/([0-9.]+)/.*|\1|p'
}
