#!/usr/bin/env bash
# CPU of real games in a network game on this machine's loopback, each in
# its own Xvfb: a host with five guests, every machine bringing one computer
# player (six in all), the music on everywhere. Prints the host's and one
# guest's CPU use over 20 s of play, as per cent of
# one core, the median of 3 runs, in all and for the main thread alone (the
# game and the network; the rest is mostly the music's renderer and mixer),
# and beside them one game playing the same six computers alone, counted
# alike; then the headless figures of net_bench (bytes a second per guest,
# the ticks corrections run again, the cost of keeping the state).
#   tools/bench/bench_net.sh [build-dir]      (default build/dev)
#   RUNS=n changes the number of runs.
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME="$BUILD/app/vlnovec"
RUNS=${RUNS:-3}
export E2E_LIMIT=${E2E_LIMIT:-900}
. tests/e2e/net_lib.sh
net_setup
guests=(g1 g2 g3 g4 g5)
for g in "${guests[@]}"; do new_display "$g"; done

# User and system time of the whole process and of its main thread.
ticks() {
  local all main
  all=$(sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}')
  main=$(sed 's/.*) //' "/proc/$1/task/$1/stat" | awk '{print $12 + $13}')
  echo "$all $main"
}
percent() { awk -v a="$1" -v b="$2" -v hz="$hz" 'BEGIN {printf "%.2f", 100 * (b - a) / hz / 20}'; }
median() { sort -n | awk '{a[NR]=$1} END {m=(NR+1)/2; if (NR%2) print a[m]; else print (a[NR/2]+a[NR/2+1])/2}'; }
hz=$(getconf CLK_TCK)

run() {
  local g port menu h0 g0 h1 g1 ha0 hm0 ha1 hm1 ga0 gm0 ga1 gm1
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
  # Six games render their music ahead at once on this one machine; the
  # figures wait until that is over, as it would be on six machines.
  sleep 15
  h0=$(ticks "${NET_PID[host]}")
  g0=$(ticks "${NET_PID[g1]}")
  for _ in $(seq 10); do
    sleep 2
    # Enter goes on from the host's results dialog; in the arena it turns nobody.
    on host xdotool key Return 2>/dev/null
  done
  h1=$(ticks "${NET_PID[host]}")
  g1=$(ticks "${NET_PID[g1]}")
  for g in host "${guests[@]}"; do
    kill -9 "${NET_PID[$g]}" 2>/dev/null
    wait "${NET_PID[$g]}" 2>/dev/null
    unset "NET_PID[$g]"
  done
  read -r ha0 hm0 <<<"$h0"
  read -r ha1 hm1 <<<"$h1"
  read -r ga0 gm0 <<<"$g0"
  read -r ga1 gm1 <<<"$g1"
  echo "$(percent "$ha0" "$ha1") $(percent "$hm0" "$hm1") $(percent "$ga0" "$ga1") $(percent "$gm0" "$gm1")"
}

# The same six computers in one game of its own, counted alike.
alone() {
  local menu h0 h1 ha0 hm0 ha1 hm1
  players host CCCCCC "Hostitel" g1 g2 g3 g4 g5
  play host main
  menu=$(on host setup_dialog) || fail "no setup dialog"
  on host keys_to "$menu" Return
  on host wait_gone "$menu" || fail "the match did not start"
  sleep 15
  h0=$(ticks "${NET_PID[host]}")
  for _ in $(seq 10); do
    sleep 2
    on host xdotool key Return 2>/dev/null
  done
  h1=$(ticks "${NET_PID[host]}")
  kill -9 "${NET_PID[host]}" 2>/dev/null
  wait "${NET_PID[host]}" 2>/dev/null
  unset "NET_PID[host]"
  read -r ha0 hm0 <<<"$h0"
  read -r ha1 hm1 <<<"$h1"
  echo "$(percent "$ha0" "$ha1") $(percent "$hm0" "$hm1")"
}

results=()
for _ in $(seq "$RUNS"); do results+=("$(run)"); done
local_results=()
for _ in $(seq "$RUNS"); do local_results+=("$(alone)"); done
printf '%s\n' "${local_results[@]}" >"$WORK/alone"
printf '%s\n' "${results[@]}" >"$WORK/cpu"
echo "CPU over 20 s of play, six computer players, music on (runs: $(tr '\n' ';' <"$WORK/cpu"))"
echo "  host with five guests: $(awk '{print $1}' "$WORK/cpu" | median) % of one core, main thread $(awk '{print $2}' "$WORK/cpu" | median) % (medians)"
echo "  a guest:               $(awk '{print $3}' "$WORK/cpu" | median) % of one core, main thread $(awk '{print $4}' "$WORK/cpu" | median) % (medians)"
echo "  one game alone:        $(awk '{print $1}' "$WORK/alone" | median) % of one core, main thread $(awk '{print $2}' "$WORK/alone" | median) % (medians; runs: $(tr '\n' ';' <"$WORK/alone"))"
"$BUILD/tools/bench/net_bench" "$BUILD/tests/net/udp_relay"
