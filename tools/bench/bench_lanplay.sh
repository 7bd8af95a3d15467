#!/usr/bin/env bash
# A person's key press to the visible turn on their own screen, on a host
# and on a guest behind links of several kinds: each machine in a network
# namespace and an X server of its own (tests/e2e/netns_lib.sh; needs root),
# the person steered through XTEST and its screen read back by turn_latency.
# Per link condition (delay ±jitter each way, loss each way) prints the round
# trip, the host's and the guest's median and their difference, and the
# longest each screen went without showing the worm move.
#   tools/bench/bench_lanplay.sh [build-dir]     (default build/dev)
#   SAMPLES=n turns per player (30), CONDITIONS="ms:jitter:loss ..." the links;
#   each condition's logs and probe figures stay in $LANPLAY_KEEP (a new
#   temporary folder unless set).
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME=${GAME:-$BUILD/app/vlnovec}  # another build's game, e.g. for figures before a change
PROBE=${PROBE:-$BUILD/tools/bench/turn_latency}
SAMPLES=${SAMPLES:-30}
CONDITIONS=${CONDITIONS:-"0:0:0 50:10:0 100:20:0 0:0:5 50:10:5 100:20:5 0:0:15 50:10:15 100:20:15"}
export E2E_LIMIT=${E2E_LIMIT:-3000}
KEEP=${LANPLAY_KEEP:-$(mktemp -d -t vlnovec-lanplay.XXXXXX)}
export WINDOW_PIXEL="$BUILD/tests/e2e/window_pixel"
. tests/e2e/netns_lib.sh
netns_setup
new_display guest

median_of() { sed -n 's/^median \([0-9.]*\) samples \([0-9]*\).*/\1 (n=\2)/p' "$1"; }
gap_of() { sed -n 's/.* longest-gap \([0-9]*\) over-50ms \([0-9.]*%\).*/\1 ms (\2 over 50)/p' "$1"; }

# One match per condition, the machines made anew for each.
measure() {
  local delay=$1 jitter=$2 loss=$3 port slot arena garena menu
  KEPT="$KEEP/$delay-$jitter-$loss"
  netns_machine host 0 0 0
  netns_machine guest "$delay" "$jitter" "$loss"
  netns_wait_links
  local rtt
  rtt=$(netns_round_trip guest 20)
  # The computers keep each round going while the persons turn.
  players host HCC--- "Hostitel" "Počítač 1" "Počítač 2"
  players guest H----- "Host"
  play host main --host 0
  port=$(host_port host) || return 1
  play guest guest --join "${NS_ADDRESS[host]}:$port"
  if ! within 60 log_has host 'joined:' 1; then
    printf '%-14s rtt %7s ms  THE GUEST COULD NOT JOIN: %s\n' "$delay±$jitter ms $loss%" "$rtt" \
      "$(tail -n1 "$WORK/guest.log")"
    end_condition
    return
  fi
  slot=$(sed -nE "s/.*joined: 'Host' in slot ([0-9]).*/\1/p" "$WORK/host.log")
  menu=$(on host setup_dialog) || fail "no setup dialog on the host"
  arena=$(on host arena_window) || fail "no arena on the host"
  on host keys_to "$menu" Return
  on host wait_gone "$menu" || fail "the match did not start"
  garena=$(on guest arena_window) || fail "no arena on the guest"
  DISPLAY=${NET_DISPLAY[main]} "$PROBE" "$arena" 1 "$SAMPLES" 120 >"$WORK/probe-host.txt" 2>&1 &
  local hp=$!
  DISPLAY=${NET_DISPLAY[guest]} "$PROBE" "$garena" "$slot" "$SAMPLES" 120 >"$WORK/probe-guest.txt" 2>&1 &
  local gp=$!
  # The host goes on from each round's results.
  while kill -0 "$hp" 2>/dev/null || kill -0 "$gp" 2>/dev/null; do
    local stats
    stats=$(on host xdotool search --onlyvisible --name '^Výsledky po' 2>/dev/null | tail -n1)
    if [ -n "$stats" ] && on host results_buttons_shown "$stats"; then on host keys_to "$stats" Return; fi
    sleep 0.5
  done
  wait "$hp" "$gp"
  local h g
  h=$(median_of "$WORK/probe-host.txt")
  g=$(median_of "$WORK/probe-guest.txt")
  printf '%-14s rtt %7s ms  host %-13s guest %-13s guest-host %6s ms  longest gap host %s guest %s%s\n' \
    "$delay±$jitter ms $loss%" "$rtt" "${h:-none}" "${g:-none}" \
    "$(awk -v a="${g%% *}" -v b="${h%% *}" 'BEGIN {printf "%+.1f", a - b}')" \
    "$(gap_of "$WORK/probe-host.txt")" "$(gap_of "$WORK/probe-guest.txt")" \
    "$(grep -q 'was lost' "$WORK/host.log" && echo "  GUEST DROPPED ($(grep -m1 -o 'was lost.*' "$WORK/host.log"))")"
  end_condition
}

end_condition() {
  local who
  mkdir -p "$KEPT"
  cp "$WORK"/host.log "$WORK"/guest.log "$WORK"/probe-*.txt "$KEPT"/ 2>/dev/null
  for who in host guest; do
    kill -9 "${NET_PID[$who]}" 2>/dev/null
    unset "NET_PID[$who]"
  done
  netns_remove
  netns_network
}

echo "key press to visible turn, median ms over $SAMPLES turns each (each way: delay ±jitter, loss)"
for condition in $CONDITIONS; do
  IFS=: read -r delay jitter loss <<<"$condition"
  measure "$delay" "$jitter" "$loss"
done
echo "logs: $KEEP"
