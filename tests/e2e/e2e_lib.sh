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

  start_xvfb "$WORK/xvfb.log" "${E2E_SCREEN:-1024x768x24}"
  XVFB_PID=$XVFB_STARTED_PID XVFB_NUMBER=$XVFB_STARTED_NUMBER
  export DISPLAY=":$XVFB_NUMBER"
}

# Display numbers. Every X server a test or tool starts goes through
# start_xvfb, never a bare "Xvfb -displayfd", because:
# - Xvfb given -displayfd takes no lock file /tmp/.X<n>-lock and only finds
#   a number taken by its abstract socket, which belongs to one network
#   namespace. A server started in another namespace, or anything that picks
#   a number by lock files (a compositor's XWayland), can take the same
#   number and replace the socket file /tmp/.X11-unix/X<n>; clients in the
#   root namespace still reach the first server through the abstract socket,
#   but games in a network namespace, which only see the file, do not.
# - A socket file's inode is no identity: on ext4 a new socket made at the
#   same path gets the inode that was just freed.
# So the number is taken under the classic lock, made atomically with link()
# and holding the server's own pid (X servers and compositors skip a number
# whose lock names a live process) before the server touches the number's
# sockets, and what a server leaves is removed only while its lock is ours.
# The search starts at a number of this run's own, so that runs beside each
# other seldom try the same numbers.
X_NUMBER_FIRST=100
X_NUMBER_COUNT=900

x_lock() { echo "/tmp/.X$1-lock"; }
x_socket() { echo "/tmp/.X11-unix/X$1"; }
lock_holds() { [ "$(tr -d ' \n' 2>/dev/null <"$(x_lock "$2")")" = "$1" ]; }
# Running and not a zombie, which kill -0 does not tell apart.
process_running() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" && [ "$state" != Z ]
}
xvfb_settled() { [ -s "$1" ] || ! process_running "$2"; }

# Starts an Xvfb (log file $1, screen $2) on a free number that it holds
# the lock of; XVFB_STARTED_PID and XVFB_STARTED_NUMBER name it once it
# takes clients.
start_xvfb() {
  local log=$1 screen=$2 try n pid ready
  for ((try = 0; try < X_NUMBER_COUNT; try++)); do
    n=$((X_NUMBER_FIRST + ($$ + try) % X_NUMBER_COUNT))
    # A lock, live or left by a killed server, is skipped, never removed:
    # two runs removing the same stale lock could both think they hold it.
    [ -e "$(x_lock "$n")" ] && continue
    ready="$WORK/xvfb-$n.ready"
    (
      # The subshell becomes the server, so the lock names the server's pid.
      tmp="$(x_lock "$n").$BASHPID"
      printf '%10d\n' "$BASHPID" >"$tmp" || exit 1
      ln "$tmp" "$(x_lock "$n")" 2>/dev/null || { rm -f "$tmp"; exit 1; }
      rm -f "$tmp"
      # -noreset: without it the server starts over whenever its last
      # client leaves, and a game that connects at that moment is turned
      # away. -displayfd only tells when the server takes clients.
      exec Xvfb ":$n" -displayfd 5 -screen 0 "$screen" -nolisten tcp -noreset \
        5>"$ready" </dev/null >"$log" 2>&1
    ) &
    pid=$!
    within 30 xvfb_settled "$ready" "$pid"
    if [ -s "$ready" ] && process_running "$pid"; then
      XVFB_STARTED_PID=$pid XVFB_STARTED_NUMBER=$n
      return 0
    fi
    # Lost the lock to another run, or the number is in use without one.
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    remove_x_leftovers "$pid" "$n"
  done
  fail "no free X display number for Xvfb (see $log)"
}

xdpyinfo_quiet() { xdpyinfo >/dev/null 2>&1; }

# Ends the Xvfb with pid $1 on display number $2 and waits for it. SIGTERM
# lets it remove its socket; one that does not go within 10 s is killed.
# Then its socket, if it left one, and its lock go.
end_xvfb() {
  local pid=$1 number=$2
  kill "$pid" 2>/dev/null && within 10 eval "! process_running $pid" || kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  remove_x_leftovers "$pid" "$number"
}

# A socket file nobody listens on: what a killed server leaves. Servers of
# other namespaces cannot have the number while our lock holds it.
dead_x_socket() { [ -S "$(x_socket "$1")" ] && [ -z "$(ss -xlH src "$(x_socket "$1")" 2>/dev/null)" ]; }

# Removes the socket and lock the ended X server with pid $1 left on display
# number $2; nothing is touched once the lock is not its own.
remove_x_leftovers() {
  lock_holds "$1" "$2" || return 0
  dead_x_socket "$2" && rm -f "$(x_socket "$2")"
  rm -f "$(x_lock "$2")"
}

# Whether the ended X server with pid $1 left anything on display number $2.
x_leftovers() { lock_holds "$1" "$2" || dead_x_socket "$2"; }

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
