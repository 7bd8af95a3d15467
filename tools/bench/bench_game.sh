#!/usr/bin/env bash
# Prints the game's start-up time (start to setup dialog shown) and its
# resident memory after start, each the median of 5 runs under Xvfb, beside
# the same figures for a bare Qt window that opens SDL2_mixer and loads a MIDI
# file; then its CPU use over 20 s of play by six computer players with the
# music on, the median of 3 runs, in all and per thread (the main thread,
# SDL's audio thread, Qt's X event reader, and the rest together).
#   tools/bench/bench_game.sh [build-dir]      (default build/dev)
#   STARTUP_RUNS=n CPU_RUNS=n (or RUNS=n for both) change the number of runs.
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME="$BUILD/app/vlnovec"
BARE="$BUILD/tools/bench/bare_window"
STARTUP_RUNS=${STARTUP_RUNS:-${RUNS:-5}}
CPU_RUNS=${CPU_RUNS:-${RUNS:-3}}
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
# User and system time of a process or thread; the name in brackets may hold
# spaces ("Thread (pooled)"), so fields are counted after it.
cpu_ticks() { sed 's/.*) //' "$1" | awk '{print $12 + $13}'; }
# "all main audio x" ticks of the game so far: all threads (also those that
# ended), the main thread, SDL's audio threads, Qt's X event reader.
thread_ticks() {
  local pid=$1 all main=0 audio=0 x=0 task name ticks
  all=$(cpu_ticks "/proc/$pid/stat")
  for task in /proc/"$pid"/task/*; do
    name=$(cat "$task/comm" 2>/dev/null) && ticks=$(cpu_ticks "$task/stat" 2>/dev/null) || continue
    if [ "${task##*/}" = "$pid" ]; then
      main=$ticks
    else
      case $name in
        SDLAudio*) audio=$((audio + ticks)) ;;
        QXcbEventQueue) x=$((x + ticks)) ;;
      esac
    fi
  done
  echo "$all $main $audio $x"
}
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

cpu_run() {  # prints "all main audio x others", each in per cent of one core over 20 s of play
  local hz t0 t1 menu
  hz=$(getconf CLK_TCK)
  six_computer_players
  start_game "$GAME"
  menu=$(setup_dialog) || { report_failure "no setup dialog"; return 1; }
  keys_to "$menu" Return
  sleep 1
  t0=$(thread_ticks "$GAME_PID")
  for _ in $(seq 10); do
    sleep 2
    # Enter goes on from a results dialog; in the arena it turns nobody.
    xdotool key Return 2>/dev/null
  done
  t1=$(thread_ticks "$GAME_PID")
  kill -TERM "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
  awk -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN {
    split(t0, a); split(t1, b)
    for (i = 1; i <= 4; i++) d[i] = 100 * (b[i] - a[i]) / hz / 20
    # The threads are read one after another, so the rest can come out a
    # hair below nothing.
    rest = d[1] - d[2] - d[3] - d[4]
    if (rest < 0) rest = 0
    printf "%.2f %.2f %.2f %.2f %.2f\n", d[1], d[2], d[3], d[4], rest
  }'
}

declare -a g_ms g_rss b_ms b_rss cpu c_main c_audio c_x c_other
for i in $(seq "$STARTUP_RUNS"); do
  read -r ms rss < <(startup_run game) && g_ms+=("$ms") && g_rss+=("$rss")
  read -r ms rss < <(startup_run bare) && b_ms+=("$ms") && b_rss+=("$rss")
done
for i in $(seq "$CPU_RUNS"); do
  read -r all main audio x other < <(cpu_run) || continue
  cpu+=("$all"); c_main+=("$main"); c_audio+=("$audio"); c_x+=("$x"); c_other+=("$other")
done

gm=$(printf '%s\n' "${g_ms[@]}" | median)
bm=$(printf '%s\n' "${b_ms[@]}" | median)
gr=$(printf '%s\n' "${g_rss[@]}" | median)
br=$(printf '%s\n' "${b_rss[@]}" | median)
m() { printf '%s\n' "$@" | median; }
echo "start-up to setup dialog: game ${gm} ms, bare window ${bm} ms (runs: ${g_ms[*]} / ${b_ms[*]})"
echo "resident memory after start: game $((gr / 1024)) MiB, bare window $((br / 1024)) MiB"
echo "CPU over 20 s of six computer players: $(m "${cpu[@]}")% of one core (runs: ${cpu[*]})"
echo "  main thread $(m "${c_main[@]}")% (runs: ${c_main[*]})"
echo "  SDL audio thread $(m "${c_audio[@]}")% (runs: ${c_audio[*]})"
echo "  Qt X event thread $(m "${c_x[@]}")% (runs: ${c_x[*]})"
echo "  other threads $(m "${c_other[@]}")% (runs: ${c_other[*]})"
