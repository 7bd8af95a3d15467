#!/usr/bin/env bash
# Prints the game's start-up time (start to setup dialog shown) and its
# resident memory after start, each the median of 5 runs under Xvfb, beside
# the same figures for a bare Qt window that opens SDL2_mixer and loads a MIDI
# file; then its CPU use in play by six computer players with the music on,
# counted only while a round runs (the results dialogs left out), over about
# 20 s of rounds, the median of 3 runs, in all and per thread (the main
# thread, SDL's audio thread, Qt's X event reader, and the rest together):
# at 1x on a 1024x768 screen and full screen on a 3840x2160 one.
#   tools/bench/bench_game.sh [build-dir]      (default build/dev)
#   STARTUP_RUNS=n CPU_RUNS=n (or RUNS=n for both) change the number of runs.
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
GAME="$BUILD/app/vlnovec"
BARE="$BUILD/tools/bench/bare_window"
STARTUP_RUNS=${STARTUP_RUNS:-${RUNS:-5}}
CPU_RUNS=${CPU_RUNS:-${RUNS:-3}}
# How long the rounds of one run last in all, in milliseconds.
ROUND_MS=${ROUND_MS:-20000}
. tests/e2e/e2e_lib.sh
# e2e_setup points TMPDIR into its own folder; the second server's setup
# needs the caller's again.
CALLER_TMPDIR=${TMPDIR-}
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

# The results dialog of any round, while it is up.
results_up() { xdotool search --onlyvisible --name '^Výsledky po ' >/dev/null 2>&1; }

# Thread ticks summed over the stretches in which a round runs: between the
# results dialog going and coming, from the second round on (the music is
# rendered ahead during the first). Polled every 0.1 s, so a stretch's ends
# may be a tenth of a second off either way; the dialog's own time is idle.
cpu_run() {  # [game options]; prints "all main audio x others", each in per cent of one core
  local hz menu inRound=0 seenResults=0 start spent=0 end
  local -a sum=(0 0 0 0) t0 t1
  hz=$(getconf CLK_TCK)
  six_computer_players
  start_game "$GAME" "$@"
  menu=$(setup_dialog) || { report_failure "no setup dialog"; return 1; }
  keys_to "$menu" Return
  end=$(($(now_ms) + ROUND_MS))
  while [ "$spent" -lt "$ROUND_MS" ] && [ "$(now_ms)" -lt $((end + 120000)) ]; do
    if results_up; then
      seenResults=1
      if [ "$inRound" = 1 ]; then
        read -r -a t1 < <(thread_ticks "$GAME_PID")
        for i in 0 1 2 3; do sum[i]=$((sum[i] + t1[i] - t0[i])); done
        spent=$((spent + $(now_ms) - start))
        inRound=0
      fi
      # Enter goes on once the rows are shown and the button has the focus.
      xdotool key Return 2>/dev/null
    elif [ "$inRound" = 0 ] && [ "$seenResults" = 1 ]; then
      read -r -a t0 < <(thread_ticks "$GAME_PID")
      start=$(now_ms)
      inRound=1
    fi
    sleep 0.1
  done
  if [ "$inRound" = 1 ]; then
    read -r -a t1 < <(thread_ticks "$GAME_PID")
    for i in 0 1 2 3; do sum[i]=$((sum[i] + t1[i] - t0[i])); done
    spent=$((spent + $(now_ms) - start))
  fi
  kill -TERM "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
  awk -v s="${sum[*]}" -v ms="$spent" -v hz="$hz" 'BEGIN {
    split(s, a)
    for (i = 1; i <= 4; i++) d[i] = 100 * a[i] / hz / (ms / 1000)
    # The threads are read one after another, so the rest can come out a
    # hair below nothing.
    rest = d[1] - d[2] - d[3] - d[4]
    if (rest < 0) rest = 0
    printf "%.2f %.2f %.2f %.2f %.2f\n", d[1], d[2], d[3], d[4], rest
  }'
}

declare -a g_ms g_rss b_ms b_rss
for i in $(seq "$STARTUP_RUNS"); do
  read -r ms rss < <(startup_run game) && g_ms+=("$ms") && g_rss+=("$rss")
  read -r ms rss < <(startup_run bare) && b_ms+=("$ms") && b_rss+=("$rss")
done
cpu_series() {  # label, then game options
  local label=$1 all main audio x other
  local -a cpu=() c_main=() c_audio=() c_x=() c_other=()
  shift
  for _ in $(seq "$CPU_RUNS"); do
    read -r all main audio x other < <(cpu_run "$@") || continue
    cpu+=("$all"); c_main+=("$main"); c_audio+=("$audio"); c_x+=("$x"); c_other+=("$other")
  done
  echo "CPU in rounds of six computer players, $label: $(m "${cpu[@]}")% of one core (runs: ${cpu[*]})"
  echo "  main thread $(m "${c_main[@]}")% (runs: ${c_main[*]})"
  echo "  SDL audio thread $(m "${c_audio[@]}")% (runs: ${c_audio[*]})"
  echo "  Qt X event thread $(m "${c_x[@]}")% (runs: ${c_x[*]})"
  echo "  other threads $(m "${c_other[@]}")% (runs: ${c_other[*]})"
}
m() { printf '%s\n' "$@" | median; }

gm=$(printf '%s\n' "${g_ms[@]}" | median)
bm=$(printf '%s\n' "${b_ms[@]}" | median)
gr=$(printf '%s\n' "${g_rss[@]}" | median)
br=$(printf '%s\n' "${b_rss[@]}" | median)
echo "start-up to setup dialog: game ${gm} ms, bare window ${bm} ms (runs: ${g_ms[*]} / ${b_ms[*]})"
echo "resident memory after start: game $((gr / 1024)) MiB, bare window $((br / 1024)) MiB"
cpu_series "1x on 1024x768"
# Its own X server: the screen's size is fixed when the server starts.
e2e_teardown
trap - EXIT
if [ -n "$CALLER_TMPDIR" ]; then export TMPDIR=$CALLER_TMPDIR; else unset TMPDIR; fi
E2E_SCREEN=3840x2160x24
e2e_setup
cpu_series "full screen on 3840x2160 (the arena 2880x2160)" --fullscreen
