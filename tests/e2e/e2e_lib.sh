# Shared by the whole-program tests: a private Xvfb, a fresh home, and small
# helpers that wait for the game's windows and type into them.
#
# Every wait is measured in seconds and, when it runs out, the caller says
# with a FAIL: line what it awaited. The whole test has a limit of its own
# (E2E_LIMIT seconds, below CTest's time-out), so even a test that hangs ends
# with a FAIL: line and cleans up instead of being killed silently.

e2e_setup() {
  WORK=$(mktemp -d -t vlnovec-e2e.XXXXXX) || { echo "FAIL: no temporary folder" >&2; exit 1; }
  trap e2e_teardown EXIT
  trap 'fail "the test did not finish within ${E2E_LIMIT:-240} s"' USR1
  mkdir -p "$WORK/home" "$WORK/config" "$WORK/tmp" "$WORK/runtime"
  chmod 700 "$WORK/runtime"
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" TMPDIR="$WORK/tmp"
  export XDG_RUNTIME_DIR="$WORK/runtime"
  export SDL_AUDIODRIVER=dummy
  unset QT_QPA_PLATFORM
  # A UTF-8 locale whatever the machine has (a minimal system sets none):
  # window titles and what xdotool reads of them are then UTF-8. C.UTF-8 is
  # built into the C library, so it needs no generated locales.
  unset LC_ALL LANGUAGE LC_MESSAGES
  export LANG=C.UTF-8 LC_CTYPE=C.UTF-8
  { sleep "${E2E_LIMIT:-240}" && kill -USR1 $$; } </dev/null >/dev/null 2>&1 &
  WATCHDOG_PID=$!

  exec 5> "$WORK/display"
  # -noreset: without it the server starts over whenever its last client
  # leaves, and a game that connects at that moment is turned away.
  Xvfb -displayfd 5 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    </dev/null >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 5>&-
  within 30 test -s "$WORK/display" || fail "Xvfb did not name its display"
  XVFB_NUMBER=$(head -n1 "$WORK/display")
  export DISPLAY=":$XVFB_NUMBER"
  # The number can come before the server takes clients; wait until it does.
  within 30 xdpyinfo_quiet || fail "Xvfb on $DISPLAY does not answer"
  note_x_socket "$XVFB_NUMBER"
}

xdpyinfo_quiet() { xdpyinfo >/dev/null 2>&1; }

# Ends the Xvfb with pid $1 on display number $2 and waits for it. SIGTERM
# lets it remove its socket and lock; one that does not go within 10 s is
# killed, and what it left is removed, so that nobody else finds the number
# taken.
end_xvfb() {
  local pid=$1 number=$2
  kill "$pid" 2>/dev/null && within 10 eval "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  remove_x_leftovers "$pid" "$number"
}

# The socket file of each display number our servers took, as its device,
# inode and change time (to the nanosecond) while they ran: what a killed
# one leaves is recognised by that, and a socket a later server made on the
# same number is not, even where it got the freed inode number.
declare -A X_SOCKET_ID
socket_id() { stat -c '%d %i %z' "/tmp/.X11-unix/X$1" 2>/dev/null; }
note_x_socket() { X_SOCKET_ID[$1]=$(socket_id "$1"); }

# Removes the socket and lock an X server with pid $1 left on display number
# $2 when it was killed; those of a server that has the number since stay.
remove_x_leftovers() {
  local pid=$1 number=$2 lock="/tmp/.X$2-lock"
  [ "$(tr -d ' \n' 2>/dev/null <"$lock")" = "$pid" ] && rm -f "$lock"
  [ -n "${X_SOCKET_ID[$number]:-}" ] && [ "$(socket_id "$number")" = "${X_SOCKET_ID[$number]}" ] &&
    rm -f "/tmp/.X11-unix/X$number"
  return 0
}

# Whether the X server with pid $1 left anything on display number $2.
x_leftovers() {
  [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$2-lock")" = "$1" ] ||
    { [ -n "${X_SOCKET_ID[$2]:-}" ] && [ "$(socket_id "$2")" = "${X_SOCKET_ID[$2]}" ]; }
}

# Whether process $1 is still a child of this shell. A pid of ours that has
# ended and been waited for may by now be anybody's: process numbers come
# round within seconds on a busy machine.
own_child() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  set -- $stat
  [ "$2" = "$$" ]
}

# kill_own SIGNAL PID: signals the process only while it is our child.
kill_own() { own_child "$2" && kill "$1" "$2" 2>/dev/null; }

e2e_teardown() {
  [ -n "${GAME_PID:-}" ] && kill_own -9 "$GAME_PID"
  [ -n "${XVFB_PID:-}" ] && end_xvfb "$XVFB_PID" "$XVFB_NUMBER"
  if [ -n "${WATCHDOG_PID:-}" ]; then
    pkill -P "$WATCHDOG_PID" 2>/dev/null
    kill "$WATCHDOG_PID" 2>/dev/null
  fi
  wait 2>/dev/null
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
}

# Starts the game (or another program) in the background, its output kept
# in $WORK/game.log; GAME_PID is its process.
start_game() {
  "$@" </dev/null >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${GAME_PID:-}" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
    echo "(the game is no longer running)" >&2
  fi
  if [ -s "${WORK:-}/game.log" ]; then
    echo "--- the game's last output:" >&2
    tail -n 20 "$WORK/game.log" >&2
  fi
  exit 1
}

# Runs a command until it succeeds, at most for $1 seconds; its status.
within() {
  local limit=$1 end
  shift
  end=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}

game_alive() { kill -0 "$GAME_PID" 2>/dev/null; }

# Waits at most $2 seconds (30) until a visible window whose title matches
# the regex exists; prints its id. Gives up at once when the game has ended.
wait_window() {
  local pattern=$1 end=$((SECONDS + ${2:-30})) id
  while :; do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    game_alive || return 1
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}

window_hidden() { ! xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"; }

# Waits at most $2 seconds (30) until the window with this id is gone or hidden.
wait_gone() { within "${2:-30}" window_hidden "$1"; }

# Gives the keyboard to a window and presses keys there. The X server
# delivers the keys after the focus change, in order.
keys_to() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key --delay 80 "$@"
}

window_size() { xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry/ {print $2}'; }

# The windows titled exactly "Vlnovec", one "ID WIDTHxHEIGHT" a line,
# largest first: the arena (at any scale, or full screen), then the setup
# dialog when it is open.
vlnovec_windows() {
  local id size
  for id in $(xdotool search --onlyvisible --name '^Vlnovec$' 2>/dev/null); do
    size=$(window_size "$id")
    [ -n "$size" ] && echo "$id $size"
  done | awk '{split($2, s, "x"); print s[1] * s[2], $0}' | sort -rn | cut -d' ' -f2-
}

# The setup dialog: the smaller of the two windows titled "Vlnovec".
find_setup_dialog() {
  local windows
  windows=$(vlnovec_windows)
  [ "$(wc -l <<<"$windows")" -ge 2 ] || return 1
  tail -n1 <<<"$windows" | cut -d' ' -f1
}

# The game window: titled "Vlnovec" like the setup dialog, and the larger.
find_arena_window() {
  local windows
  windows=$(vlnovec_windows)
  [ -n "$windows" ] || return 1
  head -n1 <<<"$windows" | cut -d' ' -f1
}

# Waits at most 30 seconds for a window found by one of the finders above.
wait_found() {
  local finder=$1 end=$((SECONDS + 30))
  while :; do
    "$finder" && return 0
    game_alive || return 1
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}

setup_dialog() { wait_found find_setup_dialog; }
arena_window() { wait_found find_arena_window; }

# Waits at most $1 seconds (30) for the game to end; its exit status, or 124
# when it is still running.
wait_exit() {
  within "${1:-30}" eval '! game_alive' || return 124
  wait "$GAME_PID"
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
  left=$(find "$TMPDIR" -mindepth 1 -maxdepth 1 | head)
  [ -z "$left" ] || fail "temporary files left behind: $left"
}

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Whether the arena (window $1) shows at least $2 (40) pixels of player
# colours: a round is being played. Needs ARENA_PIXELS, the pixel reader.
trails_shown() {
  local slots total=0 n
  slots=$("$ARENA_PIXELS" "$1" "$E2E_DIR/../../resources/BACK.bmp" 2>/dev/null |
    sed -n 's/^slots //p')
  for n in $slots; do total=$((total + n)); done
  ((total >= ${2:-40}))
}

# Waits at most 30 seconds until the worms' trails (at least $2 pixels) show.
wait_round_running() { within 30 trails_shown "$1" "${2:-40}"; }

# Whether the results dialog (window $1) shows "Zpět do menu": its buttons
# come only after the rows, and keys pressed before that go nowhere. Beside
# the button the dialog's sky blue must show too: before its first paint a
# window shows anything at all.
results_buttons_shown() {
  local size w h beside button
  size=$(window_size "$1") || return 1
  w=${size%x*}
  h=${size#*x}
  # The dialog is 349 pixels wide at scale 1; the button's middle row lies 22
  # above the bottom, its left edge 32 from the left.
  read -r beside button < <(awk -v w="$w" -v h="$h" 'BEGIN {
    s = w / 349; y = int(h - 22 * s); printf "%d,%d %d,%d\n", 10 * s, y, 40 * s, y }')
  [ "$("$WINDOW_PIXEL" "$1" ${beside/,/ } 2>/dev/null)" = a6caf0 ] || return 1
  button=$("$WINDOW_PIXEL" "$1" ${button/,/ } 2>/dev/null) || return 1
  [ -n "$button" ] && [ "$button" != a6caf0 ]
}

wait_results_buttons() { within 30 results_buttons_shown "$1"; }

# Saved players for a game that plays itself: six computer players.
six_computer_players() {
  mkdir -p "$XDG_CONFIG_HOME/Tav"
  {
    echo "[General]"
    for n in 1 2 3 4 5 6; do echo "Player${n}A=1"; echo "Player${n}H=0"; done
  } >"$XDG_CONFIG_HOME/Tav/Vlnovec.conf"
}

# Whether the process, once it runs the game (not the shell that starts it),
# catches the signal numbered $2. Builtins only: it is asked in a tight loop,
# and a process for every look would use up the process numbers.
catches_signal() {
  local comm="" key value mask=""
  read -r comm 2>/dev/null <"/proc/$1/comm"
  [ "$comm" = vlnovec ] || return 1
  while read -r key value; do
    [ "$key" = SigCgt: ] && mask=$value
  done 2>/dev/null <"/proc/$1/status"
  [ -n "$mask" ] && (( (16#$mask >> ($2 - 1)) & 1 ))
}
