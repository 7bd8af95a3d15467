#!/usr/bin/env bash
# The game on a laptop's screen (1366x768) and on a 4K one (3840x2160), as
# the X server shows it: the arena's size and place at the scale chosen for
# the screen, its picture read back at scaled coordinates and held against
# the art (and, after a round, the heads where the engine says they are),
# F11 there and back in the setup and the results dialog, the dialogs
# centred on the arena, the pointer hidden while a round runs, full screen
# kept across a restart, a window manager's own full-screen request, and a
# desktop scale of 150% on a laptop's screen and a full-HD one.
set -uo pipefail
GAME=$1
TOOLS=$2
BACK="$(dirname "$0")/../../resources/BACK.bmp"
. "$(dirname "$0")/e2e_lib.sh"
# A seed whose first round ends with every head away from the middle, where
# the results dialog stands.
SEED=1

# "X Y W H" of a window.
geometry() {
  xdotool getwindowgeometry "$1" 2>/dev/null |
    awk '/Position/ {split($2, p, ",")} /Geometry/ {split($2, s, "x"); print p[1], p[2], s[1], s[2]}'
}

wait_geometry() {  # ID "X Y W H" what
  for _ in $(seq 400); do
    [ "$(geometry "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "$3: the window is at $(geometry "$1"), not $2"
}

# Waits until the dialog's middle is within a few pixels of the arena's (Qt
# places in whole pixels before scaling, so 3x may be 3 screen pixels off).
wait_centred() {  # DIALOG "X Y W H of the arena" what
  local d
  for _ in $(seq 200); do
    d=$(geometry "$1")
    awk -v d="$d" -v a="$2" 'BEGIN {
      split(d, q, " "); split(a, r, " ")
      dx = q[1] + q[3] / 2 - (r[1] + r[3] / 2); dy = q[2] + q[4] / 2 - (r[2] + r[4] / 2)
      exit !(dx * dx + dy * dy <= 36) }' && return 0
    sleep 0.05
  done
  fail "$3: the dialog at $d is not centred on the arena at $2"
}

wait_pointer() {  # shown|hidden what
  for _ in $(seq 200); do
    [ "$("$TOOLS/pointer_shown")" = "$1" ] && return 0
    sleep 0.05
  done
  fail "$2: the pointer is not $1 over the arena"
}

# The arena as large as fits on the whole screen, centred.
full_arena() {  # W H
  awk -v w="$1" -v h="$2" 'BEGIN {
    if (w * 600 <= h * 800) { aw = w; ah = int(w * 600 / 800) } else { ah = h; aw = int(h * 800 / 600) }
    print int((w - aw) / 2), int((h - ah) / 2), aw, ah }'
}

# Reads the screen and holds the arena at "X Y W H" against the art, the
# dialog's box left out, until it matches (a repaint may still be on its
# way); prints the tool's figures and keeps them in SHOT.
shot() {  # ARENA "X Y W H of the dialog" what [arena_shot options]
  local problem
  for _ in $(seq 50); do
    # shellcheck disable=SC2086
    SHOT=$("$TOOLS/arena_shot" "$BACK" $1 --skip $2 "${@:4}") ||
      fail "$3: could not read the screen"
    problem=$(shot_problem) || break
    sleep 0.2
  done
  echo "$3: $(tr '\n' ' ' <<<"$SHOT")"
  [ -z "$problem" ] || fail "$3: $problem"
}

# What is wrong with the figures in SHOT; nothing (and false) when all is well.
shot_problem() {
  local compared other
  compared=$(awk '/^compared/ {print $2}' <<<"$SHOT")
  other=$(awk '/^other/ {print $2}' <<<"$SHOT")
  if [ "$compared" -lt 10000 ]; then
    echo "only $compared pixels of the arena could be compared"
  elif [ "$other" -ne 0 ]; then
    echo "$other pixels of the arena are neither the picture nor a player's"
  elif grep -q '^bands' <<<"$SHOT" && [ "$(awk '/^bands/ {print $4}' <<<"$SHOT")" -ne 0 ]; then
    echo "the screen around the arena is not all dark"
  elif grep -q '^heads' <<<"$SHOT" && ! awk '/^heads/ {exit !($2 == $4 && $4 >= 3)}' <<<"$SHOT"; then
    echo "the heads do not show where the engine says ($(grep '^heads' <<<"$SHOT"))"
  else
    return 1
  fi
}

full_screen_kept() {  # 0|1
  grep -qx "FullScreen=$1" "$XDG_CONFIG_HOME/Tav/Vlnovec.conf" ||
    fail "FullScreen=$1 is not in the settings file"
  check_settings_saved
}

# One screen: SIZE (WxH) and the whole scale the game should pick there.
play_on() {
  local size=$1 scale=$2 w h window full menu arena stats
  w=${size%x*}
  h=${size#*x}
  E2E_SCREEN=${size}x24
  e2e_setup
  six_computer_players
  window="$(((w - 800 * scale) / 2)) $(((h - 600 * scale) / 2)) $((800 * scale)) $((600 * scale))"
  full=$(full_arena "$w" "$h")
  VLNOVEC_SEED=$SEED start_game "$GAME"
  menu=$(setup_dialog) || fail "$size: the setup dialog did not appear"
  arena=$(arena_window) || fail "$size: no game window"
  wait_geometry "$arena" "$window" "$size, the arena at ${scale}x"
  [ "$(geometry "$menu" | cut -d' ' -f3-)" = "$((552 * scale)) $((330 * scale))" ] ||
    fail "$size: the setup dialog is $(geometry "$menu"), not grown ${scale}x with the arena"
  wait_centred "$menu" "$window" "$size, the setup dialog"
  shot "$window" "$(geometry "$menu")" "$size, window"
  [ "$(awk '/^players/ {print $2}' <<<"$SHOT")" -eq 0 ] || fail "$size: trails before any round"

  keys_to "$menu" F11
  wait_geometry "$arena" "0 0 $w $h" "$size, F11 in the setup dialog"
  wait_centred "$menu" "$full" "$size, the setup dialog in full screen"
  shot "$full" "$(geometry "$menu")" "$size, full screen" --bands
  keys_to "$menu" F11
  wait_geometry "$arena" "$window" "$size, F11 back to the window"

  keys_to "$menu" Return
  wait_gone "$menu" || fail "$size: Enter did not start a match"
  read -r ax ay _ <<<"$window"
  xdotool mousemove $((ax + 60 * scale)) $((ay + 300 * scale))
  wait_pointer hidden "$size, in a round"
  stats=$(wait_window '^Výsledky po 1\. kole z 8$' 120) || fail "$size: no results after the first round"
  wait_pointer shown "$size, in the results dialog"
  wait_centred "$stats" "$window" "$size, the results dialog"
  "$TOOLS/arena_heads" $SEED >"$WORK/heads" || fail "could not work the heads out"
  shot "$window" "$(geometry "$stats")" "$size, after a round" --heads "$WORK/heads"

  keys_to "$stats" F11
  wait_geometry "$arena" "0 0 $w $h" "$size, F11 in the results dialog"
  wait_centred "$stats" "$full" "$size, the results dialog in full screen"
  shot "$full" "$(geometry "$stats")" "$size, full screen after a round" --bands
  kill -TERM "$GAME_PID"
  wait_exit 15 || fail "$size: the game did not end on SIGTERM"
  full_screen_kept 1
}

# Full screen chosen last time comes back, and leaving it is kept too.
restart_in_full_screen() {
  local menu arena
  start_game "$GAME"
  menu=$(setup_dialog) || fail "restart: the setup dialog did not appear"
  arena=$(arena_window) || fail "restart: no game window"
  wait_geometry "$arena" "0 0 1366 768" "restart after full screen"
  keys_to "$menu" F11
  wait_geometry "$arena" "283 84 800 600" "restart, F11"
  kill -TERM "$GAME_PID"
  wait_exit 15 || fail "restart: the game did not end on SIGTERM"
  full_screen_kept 0
  start_game "$GAME"
  arena=$(arena_window) || fail "second restart: no game window"
  setup_dialog >/dev/null || fail "second restart: the setup dialog did not appear"
  wait_geometry "$arena" "283 84 800 600" "second restart, in a window"
  kill -TERM "$GAME_PID"
  wait_exit 15 || fail "second restart: the game did not end on SIGTERM"
  # --fullscreen is for this run only.
  start_game "$GAME" --fullscreen
  arena=$(arena_window) || fail "--fullscreen: no game window"
  setup_dialog >/dev/null || fail "--fullscreen: the setup dialog did not appear"
  wait_geometry "$arena" "0 0 1366 768" "--fullscreen"
  kill -TERM "$GAME_PID"
  wait_exit 15 || fail "--fullscreen: the game did not end on SIGTERM"
  full_screen_kept 0
}

# "X Y W H" of the frame a window manager has put around the window: the
# window's own area and the frame's extents (left, right, top, bottom).
frame_geometry() {
  local own extents
  own=$(xwininfo -id "$1" 2>/dev/null |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width/ {w=$2} /Height/ {h=$2}
         END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F' = ' 'NF == 2 {gsub(/,/, ""); print $2}')
  awk -v o="$own" -v e="$extents" 'BEGIN {
    split(o, q, " "); n = split(e, m, " "); if (n != 4) m[1] = m[2] = m[3] = m[4] = 0
    print q[1] - m[1], q[2] - m[3], q[3] + m[1] + m[2], q[4] + m[3] + m[4] }'
}

# Waits until the framed window's middle is the arena's, to the pixel (half
# a pixel either way where the sizes differ by an odd number).
frame_centred() {  # DIALOG "X Y W H of the arena" what
  local f
  for _ in $(seq 200); do
    f=$(frame_geometry "$1")
    awk -v f="$f" -v a="$2" 'BEGIN {
      split(f, q, " "); split(a, r, " ")
      dx = 2 * q[1] + q[3] - (2 * r[1] + r[3]); dy = 2 * q[2] + q[4] - (2 * r[2] + r[4])
      exit !(dx * dx <= 1 && dy * dy <= 1) }' && return 0
    sleep 0.05
  done
  fail "$3: the framed dialog at $f is not centred on the arena at $2"
}

# Whether a window manager has put its frame around the window.
framed() { xwininfo -id "$1" 2>/dev/null | awk '/Relative upper-left Y/ {exit !($4 > 0)}'; }

# A window manager's own full-screen request gives the same picture as F11.
window_manager_full_screen() {
  local menu arena
  E2E_SCREEN=1366x768x24
  e2e_setup
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  trap 'kill "$WM_PID" 2>/dev/null; e2e_teardown' EXIT
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
  start_game "$GAME"
  menu=$(setup_dialog) || fail "openbox: the setup dialog did not appear"
  arena=$(arena_window) || fail "openbox: no game window"
  # Where it first stands, once openbox has framed it.
  local first
  within 30 framed "$menu" || fail "openbox did not frame the setup dialog"
  frame_centred "$menu" "283 84 800 600" "openbox, the setup dialog"
  first=$(geometry "$menu")
  # Openbox may still be taking the new window in; then it drops the request.
  for _ in $(seq 10); do
    "$TOOLS/ask_full_screen" "$arena" add || fail "openbox: could not ask for full screen"
    for _ in $(seq 40); do
      [ "$(geometry "$arena")" = "0 0 1366 768" ] && break 2
      sleep 0.05
    done
  done
  wait_geometry "$arena" "0 0 1366 768" "openbox's full screen"
  # Openbox frames the dialog; its frame is left out with it.
  local frame
  frame=$(xwininfo -id "$menu" -frame |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width/ {w=$2} /Height/ {h=$2}
         END {print x - 40, y - 40, w + 80, h + 80}')
  shot "$(full_arena 1366 768)" "$frame" "openbox, full screen" --bands
  "$TOOLS/ask_full_screen" "$arena" remove || fail "openbox: could not ask to leave full screen"
  wait_geometry "$arena" "283 84 800 600" "openbox's full screen left"

  # The setup dialog comes back after a match where it first stood.
  local box stats
  keys_to "$menu" Return
  wait_gone "$menu" || fail "openbox: Enter did not start a match"
  keys_to "$arena" Escape
  box=$(wait_window '^Hra pozastavena$') || fail "openbox: no Esc question"
  keys_to "$box" Return
  stats=$(wait_window '^Výsledky po 1\. kole z 8$' 60) || fail "openbox: no results"
  wait_results_buttons "$stats" || fail "openbox: the results showed no buttons"
  keys_to "$stats" Tab Return
  box=$(wait_window '^Zpět do menu$') || fail "openbox: no question for Zpět do menu"
  keys_to "$box" Return
  menu=$(setup_dialog) || fail "openbox: the setup dialog did not come back"
  wait_geometry "$menu" "$first" "openbox, the setup dialog shown again"
  frame_centred "$menu" "283 84 800 600" "openbox, the setup dialog shown again"
  kill -TERM "$GAME_PID"
  wait_exit 15 || fail "openbox: the game did not end on SIGTERM"
  full_screen_kept 0
}

# A desktop scale (Xft.dpi) on a screen: the arena where it fits, and every
# dialog (the setup dialog, shown again after a match, the Esc question,
# the results and their question) centred on it to the pixel.
desktop_scale() {  # SIZE DPI "X Y W H of the arena"
  local size=$1 dpi=$2 arena_at=$3 menu arena box stats
  DPI=$dpi
  E2E_SCREEN=${size}x24
  e2e_setup
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi" ||
    fail "$size: could not set Xft.dpi"
  start_game "$GAME"
  menu=$(setup_dialog) || fail "$size at $dpi dpi: the setup dialog did not appear"
  arena=$(arena_window) || fail "$size at $dpi dpi: no game window"
  wait_near "$arena" "$arena_at" "$size at $dpi dpi, the arena"
  arena_at=$(geometry "$arena")  # the dialogs stand on the arena as it is
  exactly_centred "$menu" "$arena_at" "$size at $dpi dpi, the setup dialog"
  keys_to "$menu" Return
  wait_gone "$menu" || fail "$size at $dpi dpi: Enter did not start a match"
  keys_to "$arena" Escape
  box=$(wait_window '^Hra pozastavena$') || fail "$size at $dpi dpi: no Esc question"
  exactly_centred "$box" "$arena_at" "$size at $dpi dpi, the Esc question"
  keys_to "$box" Return
  stats=$(wait_window '^Výsledky po 1\. kole z 8$' 60) || fail "$size at $dpi dpi: no results"
  exactly_centred "$stats" "$arena_at" "$size at $dpi dpi, the results"
  wait_results_buttons "$stats" || fail "$size at $dpi dpi: the results showed no buttons"
  keys_to "$stats" Tab Return
  box=$(wait_window '^Zpět do menu$') || fail "$size at $dpi dpi: no question for Zpět do menu"
  exactly_centred "$box" "$arena_at" "$size at $dpi dpi, the question over the results"
  keys_to "$box" Return
  menu=$(setup_dialog) || fail "$size at $dpi dpi: the setup dialog did not come back"
  exactly_centred "$menu" "$arena_at" "$size at $dpi dpi, the setup dialog shown again"
  kill -TERM "$GAME_PID"
  wait_exit 15 || fail "$size at $dpi dpi: the game did not end on SIGTERM"
}

# The dialog's middle within one of the game's own pixels of the arena's
# (Qt places windows in those; at 150% one is a pixel and a half).
exactly_centred() {  # DIALOG "X Y W H of the arena" what
  local d
  for _ in $(seq 200); do
    d=$(geometry "$1")
    awk -v d="$d" -v a="$2" -v dpi="$DPI" 'BEGIN {
      split(d, q, " "); split(a, r, " ")
      # Both middles doubled, so that odd sizes stay whole.
      dx = 2 * q[1] + q[3] - (2 * r[1] + r[3]); dy = 2 * q[2] + q[4] - (2 * r[2] + r[4])
      most = 2 * dpi / 96
      exit !(dx * dx <= most * most && dy * dy <= most * most) }' && return 0
    sleep 0.05
  done
  fail "$3: the dialog at $d is not centred on the arena at $2"
}

# The window's size exactly, its place within a pixel (Qt places it in its
# own pixels, which a fractional scale rounds).
wait_near() {  # ID "X Y W H" what
  for _ in $(seq 400); do
    awk -v g="$(geometry "$1")" -v e="$2" 'BEGIN {
      split(g, q, " "); split(e, r, " ")
      exit !(q[3] == r[3] && q[4] == r[4] && (q[1] - r[1]) ^ 2 <= 1 && (q[2] - r[2]) ^ 2 <= 1) }' && return 0
    sleep 0.05
  done
  fail "$3: the window is at $(geometry "$1"), not $2"
}

# Each in a subshell of its own: its own X server, home and clean-up.
(play_on 1366x768 1 && restart_in_full_screen) || exit 1
(play_on 3840x2160 3) || exit 1
(window_manager_full_screen) || exit 1
(desktop_scale 1366x768 144 "171 0 1024 768") || exit 1
(desktop_scale 1920x1080 144 "360 90 1200 900") || exit 1
echo "e2e screens: 5 passed, 0 failed"
