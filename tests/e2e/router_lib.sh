# A home network in namespaces, on top of net_lib.sh: a "router" with an
# inside and an outside interface, masquerading the inside and running
# miniupnpd on the inside only; a "home" machine behind it and an "outside"
# machine on the router's outer subnet. None of the namespaces has a link
# to the machine's own network, so nothing of this leaves them. Names are
# unique to the run; router_teardown (on the EXIT trap) removes them all.
#
# miniupnpd refuses to map ports on a router whose outer address is private
# or reserved (the documentation ranges too), so the outside is
# 192.0.3.0/24, which exists here only between these namespaces.

# The exit status CTest counts as skipped.
readonly SKIPPED=77

router_can_run() {
  local tool
  [ "$(id -u)" = 0 ] || { echo "SKIP: network namespaces need root"; return 1; }
  for tool in ip nft miniupnpd upnpc; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; return 1; }
  done
  ip netns add "vlnprobe$$" 2>/dev/null || { echo "SKIP: network namespaces cannot be made here"; return 1; }
  ip netns del "vlnprobe$$"
}

ROUTER_TAG=vr$$
ROUTER_NS=$ROUTER_TAG-router
HOME_NS=$ROUTER_TAG-home
OUTSIDE_NS=$ROUTER_TAG-outside
INSIDE_IF=${ROUTER_TAG}in
OUTSIDE_IF=${ROUTER_TAG}out
readonly INSIDE_NET=10.241.$(($$ % 250)) OUTSIDE_NET=192.0.3
ROUTER_INSIDE=$INSIDE_NET.1
HOME_ADDRESS=$INSIDE_NET.2
ROUTER_OUTSIDE=$OUTSIDE_NET.1
OUTSIDE_ADDRESS=$OUTSIDE_NET.2
ROUTER_TABLE=vlnovec_router
ROUTER_PID=

router_setup() {
  local ns
  for ns in "$ROUTER_NS" "$HOME_NS" "$OUTSIDE_NS"; do
    ip netns add "$ns" || fail "cannot make namespace $ns"
    ip -n "$ns" link set lo up
  done
  ip link add "$INSIDE_IF" netns "$ROUTER_NS" type veth peer name home0 netns "$HOME_NS" &&
    ip link add "$OUTSIDE_IF" netns "$ROUTER_NS" type veth peer name out0 netns "$OUTSIDE_NS" ||
    fail "cannot make the router's links"
  ip -n "$ROUTER_NS" addr add "$ROUTER_INSIDE/24" dev "$INSIDE_IF"
  ip -n "$ROUTER_NS" addr add "$ROUTER_OUTSIDE/24" dev "$OUTSIDE_IF"
  ip -n "$ROUTER_NS" link set "$INSIDE_IF" up
  ip -n "$ROUTER_NS" link set "$OUTSIDE_IF" up
  ip -n "$HOME_NS" addr add "$HOME_ADDRESS/24" dev home0
  ip -n "$HOME_NS" link set home0 up
  ip -n "$HOME_NS" route add default via "$ROUTER_INSIDE"
  ip -n "$OUTSIDE_NS" addr add "$OUTSIDE_ADDRESS/24" dev out0
  ip -n "$OUTSIDE_NS" link set out0 up
  ip netns exec "$ROUTER_NS" sysctl -qw net.ipv4.ip_forward=1
  # What a home router does: out from the inside, masqueraded; in only what
  # miniupnpd forwards into its chains.
  ip netns exec "$ROUTER_NS" nft -f - <<NFT || fail "cannot set up the router's rules"
table inet $ROUTER_TABLE {
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "$INSIDE_IF" oifname "$OUTSIDE_IF" accept
    jump miniupnpd
  }
  chain miniupnpd {
  }
  chain prerouting {
    type nat hook prerouting priority -100; policy accept;
    jump prerouting_miniupnpd
  }
  chain postrouting {
    type nat hook postrouting priority 100; policy accept;
    jump postrouting_miniupnpd
    oifname "$OUTSIDE_IF" masquerade
  }
  chain prerouting_miniupnpd {
  }
  chain postrouting_miniupnpd {
  }
}
NFT
}

# Starts miniupnpd on the router's inside: router_start UPNP NATPMP (yes/no)
# [refuse]; with refuse it maps nothing for anybody.
router_start() {
  local allow="allow 1024-65535 $INSIDE_NET.0/24 1024-65535"
  [ "${3:-}" = refuse ] && allow=
  cat >"$WORK/miniupnpd.conf" <<CONF
ext_ifname=$OUTSIDE_IF
listening_ip=$INSIDE_IF
port=0
enable_upnp=$1
enable_natpmp=$2
secure_mode=yes
system_uptime=yes
upnp_table_name=$ROUTER_TABLE
upnp_nat_table_name=$ROUTER_TABLE
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
uuid=4f0c1a52-6f5e-4c21-9d3e-5a1c0b7e2a11
$allow
deny 0-65535 0.0.0.0/0 0-65535
CONF
  : >>"$WORK/miniupnpd.out"
  ip netns exec "$ROUTER_NS" miniupnpd -f "$WORK/miniupnpd.conf" -d -P "$WORK/miniupnpd.pid" \
    </dev/null >>"$WORK/miniupnpd.out" 2>&1 &
  ROUTER_PID=$!
  within 10 grep -q 'Listening for NAT-PMP\|HTTP listening on port' "$WORK/miniupnpd.out" ||
    fail "miniupnpd did not start: $(tail -n 3 "$WORK/miniupnpd.out")"
}

router_stop() {
  [ -n "$ROUTER_PID" ] || return 0
  kill "$ROUTER_PID" 2>/dev/null
  wait "$ROUTER_PID" 2>/dev/null
  ROUTER_PID=
  : >"$WORK/miniupnpd.out"
}

# The router's forwarding rules for UDP to the home machine, one a line:
# "PORT->ADDRESS:PORT".
router_mappings() {
  ip netns exec "$ROUTER_NS" nft list chain inet "$ROUTER_TABLE" prerouting_miniupnpd 2>/dev/null |
    sed -nE 's/.* dport ([0-9]+) dnat ip to ([0-9.]+):([0-9]+).*/\1->\2:\3/p'
}

router_teardown() {
  router_stop
  local ns
  for ns in "$ROUTER_NS" "$HOME_NS" "$OUTSIDE_NS"; do ip netns del "$ns" 2>/dev/null; done
}
