# Network play in whole-program tests, on top of e2e_lib.sh: more X servers,
# several games each with a home of its own, and the host's port read from
# its log. Everything lives in $WORK and ends with the test.
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

declare -A NET_PID NET_DISPLAY MACHINE_DISPLAY NET_EXEC NET_BIND NET_XVFB
NET_EXTRA_PIDS=()

net_setup() {
  e2e_setup
  NET_DISPLAY[main]=$DISPLAY
  trap net_teardown EXIT
}

net_teardown() {
  local p name
  for p in "${NET_PID[@]}" "${NET_EXTRA_PIDS[@]}"; do kill_own -9 "$p"; done
  for name in "${!NET_XVFB[@]}"; do end_xvfb "${NET_XVFB[$name]}" "${NET_DISPLAY[$name]#:}"; done
  e2e_teardown
}

# Another X server for one more machine: new_display NAME.
new_display() {
  local name=$1
  start_xvfb "$WORK/$name.xvfb" 1024x768x24
  NET_XVFB[$name]=$XVFB_STARTED_PID
  NET_DISPLAY[$name]=":$XVFB_STARTED_NUMBER"
}

# The saved players of a machine, one letter a slot (C computer, H person,
# - off), with a name each: players NAME TYPES NAME1 [NAME2 ...].
players() {
  local name=$1 types=$2 n
  shift 2
  mkdir -p "$WORK/$name/config/Tav" "$WORK/$name/home" "$WORK/$name/tmp"
  {
    echo "[General]"
    for n in 1 2 3 4 5 6; do
      local kind=${types:n-1:1}
      echo "Player${n}A=$([ "$kind" = - ] && echo 0 || echo 1)"
      echo "Player${n}H=$([ "$kind" = H ] && echo 1 || echo 0)"
      if [ "$kind" != - ] && [ $# -gt 0 ]; then
        echo "Player${n}=$1"
        shift
      fi
    done
  } >"$WORK/$name/config/Tav/Vlnovec.conf"
}

# Starts the game of a machine on its display: play NAME DISPLAY-NAME ARGS...
# NET_EXEC[NAME], when set, is the command that runs it (e.g. in a network
# namespace); it must exec the game, so that NET_PID is the game's own.
# A host listens on NET_BIND[NAME] only (loopback unless set) and announces
# nothing on the real network; NET_BIND[NAME]=every hosts as a player's game
# does, on every interface (only inside a test's own namespaces).
play() {
  local name=$1 display=${NET_DISPLAY[$2]}
  MACHINE_DISPLAY[$name]=$2
  shift 2
  # A test whose addresses exist only in its namespaces runs nothing outside them.
  [ -n "${NET_EXEC_ONLY:-}" ] && [ -z "${NET_EXEC[$name]:-}" ] && fail "$name has no namespace to run in"
  local bind=("VLNOVEC_NET_BIND=${NET_BIND[$name]:-127.0.0.1}")
  [ "${NET_BIND[$name]:-}" = every ] && bind=(-u VLNOVEC_NET_BIND)
  HOME="$WORK/$name/home" XDG_CONFIG_HOME="$WORK/$name/config" TMPDIR="$WORK/$name/tmp" \
    DISPLAY=$display env "${bind[@]}" ${NET_EXEC[$name]:-} "$GAME" "$@" </dev/null >"$WORK/$name.log" 2>&1 &
  NET_PID[$name]=$!
}

# A log not made yet (the game only just started) has no lines.
log_has() {
  local n
  n=$(grep -cE "$2" "$WORK/$1.log" 2>/dev/null)
  [ "${n:-0}" -ge "$3" ]
}

# Waits until the machine's log has a line matching the regex, at least
# COUNT times: wait_log NAME REGEX SECONDS [COUNT].
wait_log() {
  within "$3" log_has "$1" "$2" "${4:-1}" || fail "$1's log did not say /$2/ (${4:-1}×) within $3 s"
}

# A failure shows what each machine said last.
fail() {
  local log
  echo "FAIL: $*" >&2
  for log in "$WORK"/*.log; do
    [ -s "$log" ] || continue
    echo "--- ${log##*/}:" >&2
    tail -n 8 "$log" >&2
  done
  exit 1
}

# The host's results dialog, its buttons shown, left with Enter ("Pokračovat").
host_goes_on() {
  local stats
  stats=$(on host wait_window "$1" 60) || fail "no results '$1' on the host"
  on host wait_results_buttons "$stats" || fail "the host's results show no buttons"
  on host keys_to "$stats" Return
  on host wait_gone "$stats" || fail "Enter did not go on from the host's results"
}

# Runs an e2e_lib helper against one machine's display and game.
on() {
  local name=$1
  shift
  GAME_PID=${NET_PID[$name]} DISPLAY=${NET_DISPLAY[${MACHINE_DISPLAY[$name]}]} "$@"
}

# The host's port, from its log; the system must show its socket on the
# machine's one address only.
host_port() {
  local port bound
  wait_log "$1" 'hosting on UDP port [0-9]+' 30
  port=$(sed -nE 's/.*hosting on UDP port ([0-9]+).*/\1/p' "$WORK/$1.log" | head -n1)
  # Our game's own sockets only: another run may have one on the same port.
  bound=$(${NET_EXEC[$1]:-} ss -Hlunp "sport = :$port" | grep -F "pid=${NET_PID[$1]}," | awk '{print $4}' | sort -u)
  [ "$bound" = "${NET_BIND[$1]:-127.0.0.1}:$port" ] || fail "$1 listens on ${bound:-nothing}, not on ${NET_BIND[$1]:-127.0.0.1}:$port"
  grep -q 'not announced' "$WORK/$1.log" || fail "$1 announced its game"
  echo "$port"
}

# The last standings line of a machine's log, without its prefix.
standings() {
  grep -E 'standings after round' "$WORK/$1.log" | tail -n1 | sed 's/^.*standings/standings/'
}
