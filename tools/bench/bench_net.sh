#!/usr/bin/env bash
# CPU of real games in a network game on this machine's loopback, each in
# its own Xvfb: a host with five guests, every machine bringing one computer
# player (six in all), the music on everywhere. Prints the host's and one
# guest's CPU use over 20 s of play (after the first 5 s), as per cent of
# one core, the median of 3 runs; then the headless figures of net_bench
# (bytes a second per guest, key press to turn in ticks).
#   tools/bench/bench_net.sh [build-dir]      (default build/dev)
#   RUNS=n changes the number of runs.
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME="$BUILD/app/vlnovec"
RUNS=${RUNS:-3}
. tests/e2e/net_lib.sh
net_setup
guests=(g1 g2 g3 g4 g5)
for g in "${guests[@]}"; do new_display "$g"; done

ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
median() { sort -n | awk '{a[NR]=$1} END {m=(NR+1)/2; if (NR%2) print a[m]; else print (a[NR/2]+a[NR/2+1])/2}'; }
hz=$(getconf CLK_TCK)

run() {
  local g port menu h0 g0 h1 g1
  players host C----- "Hostitel"
  play host main --host 0
  port=$(host_port host) || return 1
  for g in "${guests[@]}"; do
    players "$g" C----- "$g"
    play "$g" "$g" --join "127.0.0.1:$port"
  done
  wait_log host 'joined:' 60 5
  menu=$(on host setup_dialog) || fail "no setup dialog on the host"
  on host keys_to "$menu" Return
  on host wait_gone "$menu" || fail "the match did not start"
  sleep 5
  h0=$(ticks "${NET_PID[host]}")
  g0=$(ticks "${NET_PID[g1]}")
  sleep 20
  h1=$(ticks "${NET_PID[host]}")
  g1=$(ticks "${NET_PID[g1]}")
  for g in host "${guests[@]}"; do
    kill -9 "${NET_PID[$g]}" 2>/dev/null
    wait "${NET_PID[$g]}" 2>/dev/null
    unset "NET_PID[$g]"
  done
  echo "$(awk -v d=$((h1 - h0)) -v hz="$hz" 'BEGIN {printf "%.2f", 100 * d / hz / 20}') $(awk -v d=$((g1 - g0)) -v hz="$hz" 'BEGIN {printf "%.2f", 100 * d / hz / 20}')"
}

results=()
for _ in $(seq "$RUNS"); do results+=("$(run)"); done
printf '%s\n' "${results[@]}" >"$WORK/cpu"
echo "CPU over 20 s of play, six computer players, music on (runs: $(tr '\n' ';' <"$WORK/cpu"))"
echo "  host with five guests: $(awk '{print $1}' "$WORK/cpu" | median) % of one core (median)"
echo "  a guest:               $(awk '{print $2}' "$WORK/cpu" | median) % of one core (median)"
"$BUILD/tools/bench/net_bench" "$BUILD/tests/net/udp_relay"
