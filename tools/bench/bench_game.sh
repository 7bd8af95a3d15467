#!/usr/bin/env bash
# Prints the game's start-up time (start to setup dialog shown), its resident
# memory after start, and its CPU use over 20 s of play by six computer
# players, each the median of 5 runs under Xvfb, beside the same figures for
# a bare Qt window that opens SDL2_mixer and loads a MIDI file.
#   tools/bench/bench_game.sh [build-dir]      (default build/dev)
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME="$BUILD/app/vlnovec"
BARE="$BUILD/tools/bench/bare_window"
RUNS=${RUNS:-5}
. tests/e2e/e2e_lib.sh
e2e_setup
MIDI="$WORK/music.mid"
cp resources/RCDATA_MID1.mid "$MIDI"

report_failure() {
  local state=exited
  kill -0 "$GAME_PID" 2>/dev/null && state="still running"
  echo "run failed: $1 (game $state); its output:" >&2
  sed 's/^/  /' "$WORK/game.log" >&2
  kill -9 "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  echo "  status $?" >&2
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{a[NR]=$1} END {m=(NR+1)/2; if (NR%2) print a[m]; else print (a[NR/2]+a[NR/2+1])/2}'; }

startup_run() {  # $1: game|bare; prints "ms rss_kib"
  local t0 t1 rss
  rm -rf "$XDG_CONFIG_HOME/Tav"
  t0=$(now_ms)
  if [ "$1" = game ]; then
    start_game "$GAME"
    setup_dialog >/dev/null || { report_failure "no setup dialog"; return 1; }
  else
    start_game "$BARE" "$MIDI"
    wait_window '^Bare$' >/dev/null || { echo "no window" >&2; return 1; }
  fi
  t1=$(now_ms)
  sleep 1
  rss=$(rss_kib "$GAME_PID")
  kill -TERM "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
  echo "$((t1 - t0)) $rss"
}

six_computers() {
  mkdir -p "$XDG_CONFIG_HOME/Tav"
  {
    echo "[General]"
    for n in 1 2 3 4 5 6; do echo "Player${n}A=1"; echo "Player${n}H=0"; done
  } >"$XDG_CONFIG_HOME/Tav/Vlnovec.conf"
}

cpu_run() {  # prints the percentage of one core over 20 s of play
  local hz t0 t1 menu
  hz=$(getconf CLK_TCK)
  six_computers
  start_game "$GAME"
  menu=$(setup_dialog) || { report_failure "no setup dialog"; return 1; }
  keys_to "$menu" Return
  sleep 1
  t0=$(cpu_ticks "$GAME_PID")
  for _ in $(seq 10); do
    sleep 2
    # Enter goes on from a results dialog; in the arena it turns nobody.
    xdotool key Return 2>/dev/null
  done
  t1=$(cpu_ticks "$GAME_PID")
  kill -TERM "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
  awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.1f\n", 100 * d / hz / 20}'
}

declare -a g_ms g_rss b_ms b_rss cpu
for i in $(seq "$RUNS"); do
  read -r ms rss < <(startup_run game) && g_ms+=("$ms") && g_rss+=("$rss")
  read -r ms rss < <(startup_run bare) && b_ms+=("$ms") && b_rss+=("$rss")
done
for i in $(seq "$RUNS"); do cpu+=("$(cpu_run)"); done

gm=$(printf '%s\n' "${g_ms[@]}" | median)
bm=$(printf '%s\n' "${b_ms[@]}" | median)
gr=$(printf '%s\n' "${g_rss[@]}" | median)
br=$(printf '%s\n' "${b_rss[@]}" | median)
cm=$(printf '%s\n' "${cpu[@]}" | median)
echo "start-up to setup dialog: game ${gm} ms, bare window ${bm} ms (runs: ${g_ms[*]} / ${b_ms[*]})"
echo "resident memory after start: game $((gr / 1024)) MiB, bare window $((br / 1024)) MiB"
echo "CPU over 20 s of six computer players: ${cm}% of one core (runs: ${cpu[*]})"
