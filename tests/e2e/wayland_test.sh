#!/usr/bin/env bash
# The game natively on Wayland, under a headless sway, played with the
# keyboard alone: every dialog and question takes the keys when it opens, in
# a window and in full screen; the corners of the window show the desktop
# through; F11 is kept and --fullscreen is not; the start scale comes from
# the output. Skipped where no compositor can start.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wayland_lib.sh"

# Waits until the results dialog (its line from wl_windows) shows its
# buttons: keys pressed before they come go nowhere. "Zpět do menu" stands
# 32 pixels from the left, its middle 22 above the bottom.
wait_results_buttons_wl() {
  local x y w h end=$((SECONDS + 30))
  read -r x y w h _ <<<"$1"
  while :; do
    shot results
    [ "$(pixel results $((x + 40)) $((y + h - 22)))" != a6caf0 ] &&
      [ "$(pixel results $((x + 10)) $((y + h - 22)))" = a6caf0 ] && return 0
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

settings_file() { echo "$XDG_CONFIG_HOME/Tav/Vlnovec.conf"; }

# The setup dialog has the keyboard: of the two windows titled "Vlnovec",
# the smaller one.
setup_focused() { wl_windows | awk '$7 == "Vlnovec" && n++ && $6 == "true" { f = 1 } END { exit !f }'; }
wait_setup_focused() { within 30 setup_focused; }

# The setup dialog shows its sky blue (below the speed bar's ticks).
setup_painted() {
  local x y w h
  read -r x y w h _ < <(wl_windows | awk '$7 == "Vlnovec" && n++')
  [ -n "${h:-}" ] && shot setup && [ "$(pixel setup $((x + 300)) $((y + h - 6)))" = a6caf0 ]
}

# A whole evening in short: a match of two rounds in full screen, with the
# Esc question answered both ways, and the orderly end.
play_a_match() {
  local arena menu x y w h fs stats
  # Computer players, and the same match every time: no round ends before
  # the Esc meant for it.
  six_computer_players
  VLNOVEC_SEED=1 start_wayland_game "$GAME"
  wait_setup_focused || fail "the setup dialog did not take the keyboard"
  arena=$(wl_window '^Vlnovec$')
  read -r x y w h fs _ <<<"$arena"
  [ "$w $h $fs" = "800 600 0" ] || fail "the arena is not an 800x600 window at 1x: $arena"
  # Once the arena is painted (its top edge no longer the desktop's), its
  # rounded corner shows the desktop behind.
  arena_painted() { shot window && [ "$(pixel window $((x + 400)) $((y + 4)))" != "$WL_BACKGROUND" ]; }
  within 30 arena_painted || fail "the arena was not painted"
  [ "$(pixel window $((x + 2)) $((y + 2)))" = "$WL_BACKGROUND" ] ||
    fail "the arena's corner is not transparent ($(pixel window $((x + 2)) $((y + 2))))"

  press F11
  within 30 eval '[ "$(wl_window "^Vlnovec$" | cut -d" " -f3-5)" = "1366 768 1" ]' ||
    fail "F11 did not make the arena full screen: $(wl_window '^Vlnovec$')"
  wait_setup_focused || fail "after F11 the setup dialog did not get the keyboard back"
  menu=$(wl_windows | awk '$7 == "Vlnovec" && $5 == 0')
  [ -n "$menu" ] || fail "no setup dialog over the full-screen arena"
  shot full_screen_setup

  # To the rounds (past "Konec hry" and the six slots' four stops each), two
  # rounds, and Enter for "Nová hra".
  press $(printf 'Tab %.0s' $(seq 26)) Down Down Down Down Down Down Return
  within 30 eval '[ "$(wl_windows | wc -l)" -eq 1 ]' || fail "Enter did not start a match"
  press Escape
  wait_focused '^Hra pozastavena$' || fail "the Esc question did not take the keyboard"
  shot question
  press Escape  # "Ne"
  wait_wl_gone '^Hra pozastavena$' || fail "Esc did not answer the question"
  press Escape
  wait_focused '^Hra pozastavena$' || fail "the second Esc question did not take the keyboard"
  press Return  # "Ano"
  wait_focused '^Výsledky po 1\. kole z 2$' 60 || fail "the results did not take the keyboard"
  stats=$(wl_window '^Výsledky po 1\. kole z 2$')
  wait_results_buttons_wl "$stats" || fail "the results showed no buttons"
  press Return  # "Pokračovat"
  wait_wl_gone '^Výsledky' || fail "Return did not continue the match"

  press Escape
  wait_focused '^Hra pozastavena$' || fail "the Esc question in the second round did not take the keyboard"
  press Return
  wait_focused '^Výsledky po 2\. kole z 2 \(KONEC HRY\)$' 60 ||
    fail "the last results did not take the keyboard"
  stats=$(wl_window '^Výsledky po 2')
  wait_results_buttons_wl "$stats" || fail "the last results showed no buttons"
  shot last_results
  press Return  # "Zpět do menu", the only button, has the focus
  wait_focused '^Zpět do menu$' || fail "Return after the last round did not ask"
  press Return  # "Ano"
  wait_setup_focused || fail "the setup dialog did not come back with the keyboard"
  within 30 setup_painted || fail "the setup dialog was not painted"
  # From the rounds, where the focus was left, on to "Konec hry".
  press Tab Tab Tab Tab Tab Tab Return
  wait_exit 30 || fail "the game did not end in order (status $?)"
  GAME_PID=
  check_settings_saved
  grep -qx 'FullScreen=1' "$(settings_file)" || fail "F11 was not kept"
}

# --fullscreen: full screen for this run, its setup dialog taking the keys
# before any other key was pressed, nothing kept; and the scale chosen from
# a 4K output.
start_options() {
  rm -rf "$XDG_CONFIG_HOME/Tav"
  start_wayland_game "$GAME"
  wait_setup_focused || fail "4K: the setup dialog did not take the keyboard"
  [ "$(wl_window '^Vlnovec$' | cut -d' ' -f3-5)" = "2400 1800 0" ] ||
    fail "4K: the arena is not shown at 3x: $(wl_window '^Vlnovec$')"
  shot 4k
  press Tab Return  # "Konec hry"
  wait_exit 30 || fail "4K: Konec hry did not end the game (status $?)"

  start_wayland_game "$GAME" --fullscreen
  within 30 eval '[ "$(wl_window "^Vlnovec$" | cut -d" " -f3-5)" = "3840 2160 1" ]' ||
    fail "--fullscreen: the arena is not full screen: $(wl_window '^Vlnovec$')"
  wait_setup_focused || fail "--fullscreen: the setup dialog did not take the keyboard"
  within 30 setup_painted || fail "--fullscreen: the setup dialog was not painted"
  shot fullscreen_start
  press Tab Return  # "Konec hry"
  wait_exit 30 || fail "--fullscreen: the keys did not reach the setup dialog (status $?)"
  GAME_PID=
  check_settings_saved
  ! grep -q '^FullScreen=1' "$(settings_file)" || fail "--fullscreen alone was kept"
}

(
  e2e_setup
  wl_setup 1366x768
  play_a_match
  [ -z "${WL_KEEP_SHOTS:-}" ] || cp "$WORK"/*.png "$WL_KEEP_SHOTS"/
) || exit $?
(
  e2e_setup
  wl_setup 3840x2160
  start_options
  [ -z "${WL_KEEP_SHOTS:-}" ] || cp "$WORK"/*.png "$WL_KEEP_SHOTS"/
) || exit $?
echo "e2e wayland: 2 passed, 0 failed"
