# For the whole-program tests under Wayland: a headless sway of the test's
# own (as an unprivileged user when the test runs as root, since sway will
# not run as root), a virtual keyboard, what sway says of the game's windows,
# and its screenshots. Sourced after e2e_lib.sh; wl_setup after e2e_setup.
#
# Skips (exit 77) where sway, grim, wtype or jq are missing or sway cannot
# start: the X11 tests cover the rest there.

wl_skip() {
  echo "SKIP: $*" >&2
  exit 77
}

# wl_setup WIDTHxHEIGHT [SCALE]
wl_setup() {
  local tool
  for tool in sway swaymsg grim wtype jq setpriv; do
    command -v "$tool" >/dev/null || wl_skip "$tool is not installed"
  done
  # Outside $WORK, which only its owner may enter: sway may run as another user.
  SWAY_DIR=$(mktemp -d /tmp/vlnovec-sway.XXXXXX) || fail "no folder for sway"
  trap 'wl_teardown; e2e_teardown' EXIT
  mkdir -p "$SWAY_DIR/run"
  chmod 700 "$SWAY_DIR/run"
  # The background shows through the arena's transparent corners.
  cat >"$SWAY_DIR/config" <<EOF
output HEADLESS-1 resolution $1 scale ${2:-1} bg #${WL_BACKGROUND} solid_color
default_border none
xwayland disable
# A desktop that stacks its windows, as most do; and one that gives the
# focus to a window that asks for it with a valid token (sway by default
# only marks it urgent).
for_window [title=".*"] floating enable
focus_on_window_activation focus
EOF
  local as=()
  if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$SWAY_DIR"
    chmod 755 "$SWAY_DIR"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  env -i PATH="$PATH" HOME="$SWAY_DIR" XDG_RUNTIME_DIR="$SWAY_DIR/run" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as[@]}" sway -c "$SWAY_DIR/config" \
    </dev/null >"$WORK/sway.log" 2>&1 &
  SWAY_PID=$!
  within 30 sway_socket_there || {
    tail -n 5 "$WORK/sway.log" >&2
    wl_skip "sway did not start"
  }
  export WAYLAND_DISPLAY SWAYSOCK
  WAYLAND_DISPLAY=$(ls "$SWAY_DIR"/run/wayland-? | head -n1)
  SWAYSOCK=$(ls "$SWAY_DIR"/run/sway-ipc.* | head -n1)
  unset DISPLAY
  # One virtual keyboard for the whole test: each wtype brings a keyboard of
  # its own, and a seat that gains its first keyboard with a key already
  # pressed loses that press.
  wtype -s 3600000 </dev/null >/dev/null 2>&1 &
  KEYBOARD_PID=$!
  within 10 keyboard_there || fail "the virtual keyboard did not come to the seat"
}

WL_BACKGROUND=204060

sway_socket_there() {
  ls "$SWAY_DIR"/run/wayland-? >/dev/null 2>&1 && ls "$SWAY_DIR"/run/sway-ipc.* >/dev/null 2>&1
}

keyboard_there() {
  swaymsg -t get_inputs 2>/dev/null | jq -e 'any(.[]; .type == "keyboard")' >/dev/null
}

wl_teardown() {
  local pid
  [ -n "${GAME_PID:-}" ] && kill -9 "$GAME_PID" 2>/dev/null
  [ -n "${KEYBOARD_PID:-}" ] && kill "$KEYBOARD_PID" 2>/dev/null
  [ -n "${SWAY_PID:-}" ] && kill "$SWAY_PID" 2>/dev/null
  for pid in ${GAME_PID:-} ${KEYBOARD_PID:-} ${SWAY_PID:-}; do wait "$pid" 2>/dev/null; done
  [ -n "${SWAY_DIR:-}" ] && rm -rf "$SWAY_DIR"
}

# The game, natively on Wayland.
start_wayland_game() {
  start_game env QT_QPA_PLATFORM=wayland "$@"
}

# The game's windows as sway has them, one a line, largest first:
# "X Y WIDTH HEIGHT FULLSCREEN FOCUSED TITLE" (in sway's logical pixels).
wl_windows() {
  swaymsg -t get_tree 2>/dev/null | jq -r '
    [.. | objects | select((.type == "con" or .type == "floating_con") and .pid != null)
     | {r: .rect, f: .fullscreen_mode, k: .focused, n: .name}]
    | sort_by(-(.r.width * .r.height)) | .[]
    | "\(.r.x) \(.r.y) \(.r.width) \(.r.height) \(.f) \(.k) \(.n)"'
}

# awk: the title, from the seventh field on.
WL_TITLE='{ t = $7; for (i = 8; i <= NF; i++) t = t " " $i }'

# The first of the game's windows whose title matches the regex (the
# largest, for "Vlnovec": the arena); its line as wl_windows prints it.
wl_window() { wl_windows | awk -v re="$1" "$WL_TITLE"' t ~ re { print; exit }'; }

# Whether the window titled so has the keyboard.
wl_focused() { wl_windows | awk -v re="$1" "$WL_TITLE"' t ~ re && $6 == "true" { f = 1 } END { exit !f }'; }

# Waits at most $2 seconds (30) until a window titled so has the keyboard.
wait_focused() {
  local end=$((SECONDS + ${2:-30}))
  until wl_focused "$1"; do
    game_alive || return 1
    ((SECONDS < end)) || return 1
    sleep 0.05
  done
}

# Waits until no window of the game is titled so.
wl_gone() { [ -z "$(wl_window "$1")" ]; }
wait_wl_gone() { within "${2:-30}" wl_gone "$1"; }

# Keys from the virtual keyboard, to whichever window has the focus.
press() { wtype -d 60 $(printf -- '-k %s ' "$@"); }

# A screenshot of the whole output, kept as $WORK/NAME.ppm (and .png to look
# at); pixel reads it.
shot() { grim -t ppm "$WORK/$1.ppm" && grim "$WORK/$1.png"; }

# The colour at X Y of a screenshot, as rrggbb.
pixel() {
  local file="$WORK/$1.ppm" width header
  # grim writes "P6\nWIDTH HEIGHT\n255\n".
  header=$(head -c 40 "$file" | head -n 3 | wc -c)
  width=$(head -n 2 "$file" | tail -n 1 | cut -d' ' -f1)
  od -An -tx1 -j $((header + ($3 * width + $2) * 3)) -N 3 "$file" | tr -d ' \n'
}
