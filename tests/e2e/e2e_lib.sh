# Shared by the whole-program tests: a private Xvfb, a fresh home, and small
# helpers that wait for the game's windows and type into them.

e2e_setup() {
  WORK=$(mktemp -d /tmp/vlnovec-e2e.XXXXXX)
  mkdir -p "$WORK/home" "$WORK/config" "$WORK/tmp" "$WORK/runtime"
  chmod 700 "$WORK/runtime"
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" TMPDIR="$WORK/tmp"
  export XDG_RUNTIME_DIR="$WORK/runtime"
  export SDL_AUDIODRIVER=dummy
  unset QT_QPA_PLATFORM
  exec 5> "$WORK/display"
  # -noreset: without it the server starts over whenever its last client
  # leaves, and a game that connects at that moment is turned away.
  Xvfb -displayfd 5 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$WORK/display")"
  trap e2e_teardown EXIT
  # The number can come before the server takes clients; wait until it does.
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "Xvfb on $DISPLAY does not answer"
}

e2e_teardown() {
  [ -n "${GAME_PID:-}" ] && kill -9 "$GAME_PID" 2>/dev/null
  kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}

# Starts the game (or another program) in the background, its output kept
# in $WORK/game.log; GAME_PID is its process.
start_game() {
  "$@" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits until a visible window whose title matches the regex exists; prints its id.
wait_window() {
  local pattern=$1 timeout=${2:-20} id
  for _ in $(seq $((timeout * 20))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Waits until the window with this id is gone or hidden.
wait_gone() {
  local id=$1 timeout=${2:-10}
  for _ in $(seq $((timeout * 20))); do
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$id" || return 0
    sleep 0.05
  done
  return 1
}

# Gives the keyboard to a window and presses keys there.
keys_to() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.1
  xdotool key --delay 80 "$@"
}

# The windows titled exactly "Vlnovec", one "ID WIDTHxHEIGHT" a line,
# largest first: the arena (at any scale, or full screen), then the setup
# dialog when it is open.
vlnovec_windows() {
  local id geometry
  for id in $(xdotool search --onlyvisible --name '^Vlnovec$' 2>/dev/null); do
    geometry=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ {print $2}')
    [ -n "$geometry" ] && echo "$id $geometry"
  done | awk '{split($2, s, "x"); print s[1] * s[2], $0}' | sort -rn | cut -d' ' -f2-
}

# The setup dialog: the smaller of the two windows titled "Vlnovec".
setup_dialog() {
  local windows
  for _ in $(seq 400); do
    windows=$(vlnovec_windows)
    if [ "$(wc -l <<<"$windows")" -ge 2 ]; then tail -n1 <<<"$windows" | cut -d' ' -f1; return 0; fi
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

wait_exit() {
  local timeout=${1:-15}
  for _ in $(seq $((timeout * 20))); do
    kill -0 "$GAME_PID" 2>/dev/null || { wait "$GAME_PID"; return $?; }
    sleep 0.05
  done
  return 124
}

check_settings_saved() {
  local file="$XDG_CONFIG_HOME/Tav/Vlnovec.conf"
  [ -f "$file" ] || fail "no settings file at $file"
  local n
  n=$(grep -cE '^Player[1-6][LRAH]?=' "$file")
  [ "$n" -eq 30 ] || fail "settings file holds $n player values, not 30"
  grep -qx 'Player1=Kuna Skokanka' "$file" || fail "slot 1's name not saved as expected"
}

check_no_temp_files() {
  local left
  left=$(find "$TMPDIR" -maxdepth 1 -name 'Tav*' | head)
  [ -z "$left" ] || fail "temporary files left behind: $left"
}

# Saved players for a game that plays itself: six computer players.
six_computer_players() {
  mkdir -p "$XDG_CONFIG_HOME/Tav"
  {
    echo "[General]"
    for n in 1 2 3 4 5 6; do echo "Player${n}A=1"; echo "Player${n}H=0"; done
  } >"$XDG_CONFIG_HOME/Tav/Vlnovec.conf"
}

# The game window: titled "Vlnovec" like the setup dialog, and the larger.
arena_window() {
  local windows
  for _ in $(seq 200); do
    windows=$(vlnovec_windows)
    if [ -n "$windows" ]; then head -n1 <<<"$windows" | cut -d' ' -f1; return 0; fi
    sleep 0.05
  done
  return 1
}

# Whether the process, once it runs the game (not the shell that starts it),
# catches the signal numbered $2.
catches_signal() {
  local mask
  [ "$(cat "/proc/$1/comm" 2>/dev/null)" = vlnovec ] || return 1
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> ($2 - 1)) & 1 ))
}
