#!/usr/bin/env bash
# Whole network matches over links of each condition, measured from outside:
# a host and two guests, each in a network namespace and an X server of its
# own, both guests' links delayed (with jitter) by a wire filter and made
# lossy by nftables. Each machine has a person steered by key presses
# through XTEST, the host a computer player too. Prints a table, a row per
# condition: matches played, guests dropped, rounds whose standings were the
# same on all three, matches whose final screens were identical, rounds with
# a checksum mismatch and repairs (from the guests' logs), the median round
# trip, and how long any machine's picture stood still while a round ran
# (its screen read back without pause): the longest time
# between two different pictures, the longest by which one exceeded the
# round's pace of ticks, the longest the round's end took on screen (its
# last pictures and the wait for the host's word before the results), and
# the longest a round began later on a guest's screen than on the host's.
# A guest dropped is one the host logged as
# dropped or lost.
#   tools/bench/net_links.sh [-b build-dir] [-m matches] [-r rounds] [-j parallel] COND...
#   COND is DELAY/JITTER/LOSS, in ms each way and per cent: 50/10/5
# Without conditions: 0, 50 ±10 and 100 ±20 ms with 0, 5 and 15 % loss.
# Needs root (network namespaces); the logs of every match stay in
# $NET_LINKS_KEEP (a new temporary folder unless set); NET_LINKS_TABLE=1
# with it prints the table of matches played before, playing none.
set -uo pipefail
cd "$(dirname "$0")/../.."
SELF=$PWD/tools/bench/net_links.sh
# More pixels changed at once than any tick or correction changes: a dialog.
BIG_CHANGE=20000
# Pictures this close together are one tick's painting caught in parts: no pace.
SPLIT_PICTURE_MS=8

# One match, in a process of its own (its namespaces named by its own pid):
#   net_links.sh --match BUILD DELAY JITTER LOSS ROUNDS OUT-DIR
one_match() {
  local build=$1 delay=$2 jitter=$3 loss=$4 rounds=$5
  OUT=$6
  GAME="$build/app/vlnovec"
  SCREEN_HASH="$build/tests/e2e/screen_hash"
  SCREEN_WATCH="$build/tools/bench/screen_watch"
  export WINDOW_PIXEL="$build/tests/e2e/window_pixel" ARENA_PIXELS="$build/tests/e2e/arena_pixels"
  export E2E_LIMIT=$((120 + rounds * 150))
  mkdir -p "$OUT"
  netns_setup
  # The logs outlive the match, also one that failed.
  trap 'cp "$WORK"/*.log "$WORK"/*.tlog "$WORK"/*.screen "$OUT"/ 2>/dev/null; netns_teardown' EXIT
  new_display host
  new_display alena
  new_display bedrich
  netns_machine host 0 0 0
  netns_machine alena "$delay" "$jitter" "$loss"
  netns_machine bedrich "$delay" "$jitter" "$loss"
  netns_wait_links
  echo "rtt $(netns_round_trip alena 20) $(netns_round_trip bedrich 20)" >>"$OUT/facts"

  players host HC---- "Hostitel" "Počítač"
  players alena H----- "Alena"
  players bedrich H----- "Bedřich"
  play host host --host 0
  local port who
  port=$(host_port host) || exit 1
  play alena alena --join "${NS_ADDRESS[host]}:$port"
  play bedrich bedrich --join "${NS_ADDRESS[host]}:$port"
  for who in host alena bedrich; do
    timed_log "$who" &
    NET_EXTRA_PIDS+=($!)
  done
  wait_log host 'joined:' 60 2

  local menu
  menu=$(on host setup_dialog) || fail "the host's setup dialog did not appear"
  on host xdotool mousemove --window "$menu" 290 250 click 1
  on host keys_to "$menu" ctrl+a "$rounds"
  on host xdotool mousemove 0 0
  on host keys_to "$menu" Return
  on host wait_gone "$menu" || fail "Enter did not start the match"

  local round
  for ((round = 1; round <= rounds; round++)); do
    STEERING=()
    for who in host alena bedrich; do
      steer "$who" "$round" "$rounds" &
      STEERING+=($!)
      watch_screen "$who" "$round" "$rounds" "$WORK/$who-$round.screen" &
      STEERING+=($!)
    done
    NET_EXTRA_PIDS+=("${STEERING[@]}")
    for who in host alena bedrich; do
      within 180 round_over_or_dropped "$who" "$round" "$rounds" ||
        fail "$who's log did not say the standings after round $round within 180 s"
      log_has host 'dropped |was lost' 1 && fail "the host lost a guest in round $round"
    done
    wait "${STEERING[@]}"
    local same=1
    for who in alena bedrich; do [ "$(standings $who)" = "$(standings host)" ] || same=0; done
    echo "round $round same $same" >>"$OUT/facts"
    if ((round < rounds)); then
      host_goes_on "^Výsledky po $round\\. kole z $rounds\$"
    fi
  done

  local id
  for who in host alena bedrich; do
    id=$(on $who wait_window "^Výsledky po $rounds\\. kole z $rounds \\(KONEC HRY\\)\$" 30) ||
      fail "no final results for $who"
    on $who wait_results_buttons "$id" || fail "$who's final results show no button"
    on $who xdotool windowfocus --sync "$id" mousemove 0 0
  done
  if within 30 screens_alike; then
    echo "arenas 1" >>"$OUT/facts"
  else
    echo "arenas 0 $h $a $b" >>"$OUT/facts"
  fi
  echo "finished" >>"$OUT/facts"
}

# The machine's log line by line with the moment each came (the game's own
# lines carry none), to place a drop or a mismatch in the match; it ends
# with the match.
timed_log() {
  tail --pid=$$ -n +1 -F "$WORK/$1.log" 2>/dev/null | while IFS= read -r line; do
    printf '%s %s\n' "$(date +%T.%3N)" "$line"
  done >"$WORK/$1.tlog"
}

# A guest dropped never ends its round; the match is over then.
round_over_or_dropped() {
  log_has "$1" "standings after round $2 of $3" 1 || log_has host 'dropped |was lost' 1
}

# A person turns left and right in turn while its arena has the keyboard,
# until its log has the round's standings.
steer() {
  local who=$1 round=$2 rounds=$3 arena key=Left
  arena=$(on "$who" arena_window) || return
  on "$who" xdotool windowfocus --sync "$arena" 2>/dev/null
  until log_has "$who" "standings after round $round of $rounds" 1; do
    if [ "$(on "$who" xdotool getwindowfocus 2>/dev/null)" = "$arena" ]; then
      on "$who" xdotool keydown "$key"
      sleep 0.15
      on "$who" xdotool keyup "$key"
    fi
    [ "$key" = Left ] && key=Right || key=Left
    sleep 0.25
  done
}

# The machine's screen read back over and over while the round runs: the
# moment of each new picture in ns, then "reads N".
watch_screen() {
  local who=$1 round=$2 rounds=$3 file=$4 pid
  DISPLAY=${NET_DISPLAY[$1]} "$SCREEN_WATCH" "$file.stop" >"$file" &
  pid=$!
  until log_has "$who" "standings after round $round of $rounds" 1; do sleep 0.05; done
  touch "$file.stop"
  wait "$pid"
}

# How long the picture stood still while the round ran: the longest time
# in ms between two new pictures, and the longest by which such a time
# exceeded the round's pace (the median of the five before it, but for a
# tick's painting caught in parts: the ticks start 100 ms apart and speed
# up); then how many ms into the round that worst excess ended, how long
# the round's end took on screen (from its last three pictures to the
# results: the last crash, any correction of it, and the wait for the
# host's word), the number of reads, and the moment the round began on
# screen (ms of the monotonic clock, which every machine here shares). The
# round on screen runs from the first of three small changes in a row
# (before them dialogs go and the arena is cleared) to the last small
# change before the last big one (the results coming; an arena redrawn
# whole in the round is a picture of it); a time counts as a stall when the
# worms went on after it, two pictures more at least. A screen read without
# the changed pixels ends the round at its last new picture but one.
longest_stall() {
  awk -v big="$BIG_CHANGE" -v split_ms="$SPLIT_PICTURE_MS" 'function pace(k,   i, j, t, v, n) {
         n = 0; for (i = k - 1; i >= 1 && n < 5; i--) if (g[i] >= split_ms) v[++n] = g[i]
         for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
         return n ? v[int((n + 1) / 2)] : 0 }
       $1 == "reads" {reads = $2; next}
       { at[++n] = $1; large[n] = NF > 1 && $2 > big; if (NF < 2) bare = 1 }
       END {
         if (bare) { s = 2; e = n + 1 }
         else {
           for (s = 1; s + 2 <= n && (large[s] || large[s + 1] || large[s + 2]); s++);
           for (last = n; last > s && !large[last]; last--);
           e = last > s ? last - 1 : n
           if (e < n && e - 2 >= s) wait = (at[e + 1] - at[e - 2]) / 1e6
         }
         for (i = s + 1; i <= e - 2; i++) {
           k = i - s; g[k] = (at[i] - at[i - 1]) / 1e6
           if (g[k] > worst) worst = g[k]
           if (k > 3 && g[k] - pace(k) > excess) { excess = g[k] - pace(k); when = (at[i] - at[s]) / 1e6 }
         }
         printf "%.0f %.0f %.0f %.0f %d %.0f\n", worst, excess, when, wait, reads, at[s] / 1e6 }' "$1"
}

screens_alike() {
  h=$(DISPLAY=${NET_DISPLAY[host]} "$SCREEN_HASH" "$WORK/host.ppm")
  a=$(DISPLAY=${NET_DISPLAY[alena]} "$SCREEN_HASH" "$WORK/alena.ppm")
  b=$(DISPLAY=${NET_DISPLAY[bedrich]} "$SCREEN_HASH" "$WORK/bedrich.ppm")
  [ "$h" = "$a" ] && [ "$h" = "$b" ]
}

if [ "${1:-}" = --match ]; then
  shift
  # At the top: the libraries' tables would be local to a function, and gone
  # for the teardown once it returned.
  NET_EXEC_ONLY=1
  . tests/e2e/netns_lib.sh
  one_match "$@"
  exit $?
fi

BUILD=build/dev MATCHES=2 ROUNDS=3 PARALLEL=3
while getopts b:m:r:j: opt; do
  case $opt in
    b) BUILD=$OPTARG ;;
    m) MATCHES=$OPTARG ;;
    r) ROUNDS=$OPTARG ;;
    j) PARALLEL=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
CONDITIONS=("$@")
[ ${#CONDITIONS[@]} -gt 0 ] ||
  CONDITIONS=(0/0/0 0/0/5 0/0/15 50/10/0 50/10/5 50/10/15 100/20/0 100/20/5 100/20/15)
BUILD=$(realpath "$BUILD")
KEEP=${NET_LINKS_KEEP:-$(mktemp -d -t vlnovec-net-links.XXXXXX)}
mkdir -p "$KEEP"

# The matches of one condition, one after another.
condition() {
  local cond=$1 d j l n
  IFS=/ read -r d j l <<<"$cond"
  for ((n = 1; n <= MATCHES; n++)); do
    local out="$KEEP/${d}-${j}-${l}/match$n"
    mkdir -p "$out"
    bash "$SELF" --match "$BUILD" "$d" "$j" "$l" "$ROUNDS" "$out" >"$out/run.txt" 2>&1
  done
}

if [ -z "${NET_LINKS_TABLE:-}" ]; then
  running=0
  for cond in "${CONDITIONS[@]}"; do
    condition "$cond" &
    running=$((running + 1))
    if ((running >= PARALLEL)); then
      wait -n
      running=$((running - 1))
    fi
  done
  wait
fi

# Lines of a match's files that match a regex (none when a file is missing).
count() {
  local regex=$1
  shift
  cat "$@" 2>/dev/null | grep -cE "$regex"
}

declare -A begins
printf '%-12s %7s %8s %7s %9s %7s %10s %7s %7s %7s %9s %8s %7s\n' condition matches finished dropped standings arenas mismatches repairs rtt_ms gap_ms excess_ms end_ms late_ms
for cond in "${CONDITIONS[@]}"; do
  IFS=/ read -r d j l <<<"$cond"
  dir="$KEEP/${d}-${j}-${l}"
  matches=0 finished=0 drops=0 rounds_same=0 rounds_all=0 arenas=0 mism=0 reps=0 gap=0 excess=0 endwait=0 late=0 rtt=
  for m in "$dir"/match*; do
    [ -d "$m" ] || continue
    matches=$((matches + 1))
    grep -q '^finished' "$m/facts" 2>/dev/null && finished=$((finished + 1))
    drops=$((drops + $(count 'dropped |was lost' "$m/host.log")))
    rounds_all=$((rounds_all + $(count '^round ' "$m/facts")))
    rounds_same=$((rounds_same + $(count '^round .* same 1' "$m/facts")))
    grep -q '^arenas 1' "$m/facts" 2>/dev/null && arenas=$((arenas + 1))
    mism=$((mism + $(count "differs from the host's" "$m"/alena.log "$m"/bedrich.log)))
    reps=$((reps + $(count "took over the host's state" "$m"/alena.log "$m"/bedrich.log)))
    for screen in "$m"/*.screen; do
      [ -s "$screen" ] || continue
      read -r g e _ w _ begun < <(longest_stall "$screen")
      ((g > gap)) && gap=$g
      ((e > excess)) && excess=$e
      ((w > endwait)) && endwait=$w
      name=${screen##*/}
      begins[${name%.screen}]=$begun
    done
    for screen in "$m"/alena-*.screen "$m"/bedrich-*.screen; do
      name=${screen##*/}
      name=${name%.screen}
      host_begun=${begins[host-${name#*-}]:-}
      [ -n "$host_begun" ] && [ -n "${begins[$name]:-}" ] || continue
      ((begins[$name] - host_begun > late)) && late=$((begins[$name] - host_begun))
    done
    begins=()
    [ -n "$rtt" ] || rtt=$(awk '$1 == "rtt" {printf "%.0f", ($2 + $3) / 2}' "$m/facts" 2>/dev/null)
  done
  printf '%-12s %7d %8d %7d %9s %7s %10d %7d %7s %7d %9d %8d %7d\n' "$d±$j/$l%" "$matches" "$finished" "$drops" \
    "$rounds_same/$rounds_all" "$arenas/$matches" "$mism" "$reps" "${rtt:-?}" "$gap" "$excess" "$endwait" "$late"
done
echo "logs: $KEEP"
