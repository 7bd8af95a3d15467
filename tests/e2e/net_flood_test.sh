#!/usr/bin/env bash
# Nobody can lock the table: the real game hosts on loopback while one
# address (127.0.0.2) floods it with connects that never finish their
# handshake, with connections that never join, and, at a host with a
# password, with wrong passwords in a tight loop. Under each flood three
# real guests from 127.0.0.1 join one after another, the last plays a round;
# the join times (from the guest's start; through the network dialog with
# the password) and the host's CPU over ten seconds of each flood are
# printed.
set -uo pipefail
GAME=$1
NET_FLOOD=$2
. "$(dirname "$0")/net_lib.sh"
net_setup
new_display alena
players host C----- "Hostitel"
players alena C----- "Alena"

now_ms() { date +%s%3N; }
past() { [ "$(now_ms)" -ge "$1" ]; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# A UDP port nobody uses, for a host started from its network dialog.
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 40000))
    [ -z "$(ss -Hlun "sport = :$port")" ] && echo "$port" && return
  done
}

# Text with a letter the keyboard map lacks ("é") goes into the focused
# field through the clipboard: xdotool types such a letter by remapping a
# spare key for a moment, and a game that reads the key after the map is
# back gets another letter. paste_into WINDOW TEXT.
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
paste_into() {
  printf %s "$2" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
  NET_EXTRA_PIDS+=($!)
  within 10 clipboard_is "$2" || fail "the clipboard did not take '$2'"
  keys_to "$1" ctrl+v
}

# Hosts from the network dialog: host_from_dialog PORT PASSWORD.
host_from_dialog() {
  local menu net
  play host main
  menu=$(on host setup_dialog) || fail "the host's setup dialog did not appear"
  on host xdotool mousemove --window "$menu" 460 312 click 1  # "Síťová hra…"
  net=$(on host wait_window '^Síťová hra$' 20) || fail "the host's network dialog did not open"
  # The port field has the focus; then the password, the router switch (left
  # as it is: a host bound to loopback asks no router) and "Hostovat".
  on host keys_to "$net" ctrl+a $(sed 's/./& /g' <<<"$1") Tab
  on host paste_into "$net" "$2"
  on host keys_to "$net" Tab Tab space
  on host wait_gone "$net" || fail "the host's network dialog did not close on Hostovat"
}

# A guest joins with the password from its network dialog.
join_from_dialog() {
  local menu net
  play alena alena
  menu=$(on alena setup_dialog) || fail "the guest's setup dialog did not appear"
  on alena xdotool mousemove --window "$menu" 460 312 click 1
  net=$(on alena wait_window '^Síťová hra$' 20) || fail "the guest's network dialog did not open"
  # Port, password, the router switch, "Hostovat", then the address and the
  # password to join; "Připojit" lies 370 pixels down the dialog.
  on alena keys_to "$net" Tab Tab Tab Tab
  on alena xdotool type --delay 20 "127.0.0.1:$1"
  on alena keys_to "$net" Tab
  on alena paste_into "$net" "$2"
  on alena xdotool mousemove --window "$net" 189 370 click 1
}

# flood KIND EVIDENCE [PASSWORD]: the host floods, three guests join.
flood() {
  local kind=$1 evidence=$2 password=${3:-} port n joins start took flood_pid t0 c0 t1 c1 stats
  : >"$WORK/host.log"
  if [ -n "$password" ]; then
    port=$(free_port)
    host_from_dialog "$port" "$password"
  else
    play host main --host 0
  fi
  port=$(host_port host) || exit 1
  "$NET_FLOOD" "$port" "$kind" 300 >"$WORK/flood.out" 2>&1 &
  flood_pid=$!
  NET_EXTRA_PIDS+=($flood_pid)
  within 30 grep -q '^flooding for a second' "$WORK/flood.out" || fail "the $kind flood did not start"
  t0=$(now_ms)
  c0=$(cpu_ticks "${NET_PID[host]}")
  for n in 1 2 3; do
    joins=$(grep -c 'joined:' "$WORK/host.log")
    : >"$WORK/alena.log"
    start=$(now_ms)
    if [ -n "$password" ]; then join_from_dialog "$port" "$password"; else play alena alena --join "127.0.0.1:$port"; fi
    wait_log host 'joined:' 30 $((joins + 1))
    took=$(($(now_ms) - start))
    echo "$kind flood: guest $n joined $took ms after it started"
    grep -q 'nepodařilo\|Heslo' "$WORK/alena.log" && fail "guest $n under the $kind flood was told: $(tail -n1 "$WORK/alena.log")"
    [ "$n" = 3 ] && break
    kill -TERM "${NET_PID[alena]}"
    GAME_PID=${NET_PID[alena]} wait_exit 20 || fail "the guest did not end on SIGTERM"
    unset "NET_PID[alena]"
  done
  # The host's CPU over ten seconds of the flood at least.
  within 60 past $((t0 + 10000))
  t1=$(now_ms)
  c1=$(cpu_ticks "${NET_PID[host]}")
  echo "$kind flood: host CPU $(awk -v c=$((c1 - c0)) -v hz="$(getconf CLK_TCK)" -v ms=$((t1 - t0)) \
    'BEGIN { printf "%.1f", 100 * c / hz / (ms / 1000) }') % of one core over $((t1 - t0)) ms"

  # The last guest plays a round while the flood goes on.
  # "Nová hra" itself: after the network dialog the focus is on "Síťová hra…",
  # where Return would open that dialog again.
  menu=$(on host setup_dialog) || fail "the host's setup dialog is gone"
  on host xdotool mousemove --window "$menu" 96 258 click 1
  wait_log host 'standings after round 1 of 8' 120
  wait_log alena 'standings after round 1 of 8' 120
  [ "$(standings alena)" = "$(standings host)" ] || fail "standings differ: $(standings alena) / $(standings host)"
  grep -q Alena <<<"$(standings host)" || fail "the guest did not play: $(standings host)"
  echo "$kind flood: a round played, $(standings host)"
  kill "$flood_pid"
  wait "$flood_pid" 2>/dev/null
  echo "$kind flood: $(tail -n1 "$WORK/flood.out")"
  grep -q "$evidence" "$WORK/host.log" || fail "the host did not log the $kind flood"
  [ -n "$password" ] && echo "$kind flood: the host logged $(grep -c 'wrong password' "$WORK/host.log") lines of wrong passwords: $(grep 'wrong password' "$WORK/host.log" | tail -n1)"
  for who in alena host; do
    kill -9 "${NET_PID[$who]}"
    wait "${NET_PID[$who]}" 2>/dev/null
    unset "NET_PID[$who]"
  done
}

flood half-open 'forgot a connect from 127\.0\.0\.2'
flood silent 'let go of 127\.0\.0\.2'
flood passwords 'refused 127\.0\.0\.2' tajné
echo "e2e net flood: 1 passed, 0 failed"
