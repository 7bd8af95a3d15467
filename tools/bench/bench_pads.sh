#!/usr/bin/env bash
# Prints what the pads cost the processor, each the median of 5 runs under
# Xvfb: the game itself while its setup dialog waits with no pad (from
# /proc), and the game in-process (pad_cpu) with no pad and with one virtual
# pad: while the setup dialog waits, and while six computer players play
# without music, the rounds apart from the results dialogs between them.
#   tools/bench/bench_pads.sh [build-dir]      (default build/dev)
#   GAME=/path/to/vlnovec tools/bench/bench_pads.sh   only the first figure,
#                                          for another build's game
set -uo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build/dev}
OTHER_GAME=${GAME:+1}
GAME=${GAME:-$BUILD/app/vlnovec}
PAD_CPU="$BUILD/tools/bench/pad_cpu"
RUNS=${RUNS:-5}
SECONDS_EACH=${SECONDS_EACH:-20}
. tests/e2e/e2e_lib.sh
e2e_setup

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{a[NR]=$1} END {m=(NR+1)/2; if (NR%2) print a[m]; else print (a[NR/2]+a[NR/2+1])/2}'; }

idle_setup_run() {  # the share of one core while the setup dialog waits
  local hz t0 t1
  hz=$(getconf CLK_TCK)
  rm -rf "$XDG_CONFIG_HOME/Tav"
  start_game "$GAME"
  setup_dialog >/dev/null || { echo "no setup dialog" >&2; return 1; }
  sleep 1
  t0=$(cpu_ticks "$GAME_PID")
  sleep "$SECONDS_EACH"
  t1=$(cpu_ticks "$GAME_PID")
  kill -TERM "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
  awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$SECONDS_EACH" 'BEGIN {printf "%.2f\n", 100 * d / hz / s}'
}

declare -a idle dialog0 rounds0 results0 read0 dialog1 rounds1 results1 read1
for _ in $(seq "$RUNS"); do
  idle+=("$(idle_setup_run)")
  [ -n "$OTHER_GAME" ] && continue
  for pads in 0 1; do
    read -r d r s u < <("$PAD_CPU" "$pads" "$SECONDS_EACH" |
      sed -n 's/.*setup dialog \([0-9.]*\)%, rounds \([0-9.]*\)%, results \([0-9.]*\)%.*tick \([0-9.]*\) us.*/\1 \2 \3 \4/p')
    if [ "$pads" = 0 ]; then
      dialog0+=("$d"); rounds0+=("$r"); results0+=("$s"); read0+=("$u")
    else
      dialog1+=("$d"); rounds1+=("$r"); results1+=("$s"); read1+=("$u")
    fi
  done
done

m() { printf '%s\n' "$@" | median; }
echo "game, setup dialog waiting, no pad: $(m "${idle[@]}")% of one core (runs: ${idle[*]})"
[ -n "$OTHER_GAME" ] && exit 0
for what in dialog rounds results read; do
  declare -n none="${what}0" one="${what}1"
  case $what in
    dialog) label="setup dialog waiting" ;;
    rounds) label="six computers playing, rounds" ;;
    results) label="six computers playing, results dialogs" ;;
    read) label="a read of the pads before a tick, in microseconds" ;;
  esac
  unit=%; [ "$what" = read ] && unit=
  echo "in-process, $label: no pad $(m "${none[@]}")$unit (runs: ${none[*]}), one pad $(m "${one[@]}")$unit (runs: ${one[*]})"
done
