#!/usr/bin/env bash
# One SIGTERM at any moment from the start to the end ends the game in order:
# each run waits for one thing the game shows (or does), sends one SIGTERM
# and measures how long the game takes to end by itself, status 0, with
# nothing left in its temporary folder. The moments: straight after exec
# (before it catches anything the default action ends it, which leaves
# nothing behind either: status 143 then), as soon as it catches
# the signal, a warning box at start (no sound device), the window before
# the setup dialog, the setup dialog, the about box, a round, the question
# after Esc, the results, and "Konec hry" already pressed; and the setup
# dialog with a TMPDIR that is no folder at all, which changes nothing.
# The times are printed; only one far beyond a second fails, so that a busy
# machine does not.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup
LIMIT_MS=5000

# As soon as the process is the game: before that it is still a copy of this
# shell, which would take the signal for its own and run our clean-up.
at_exec() {
  local comm="" end=$((SECONDS + 30))
  until [ "$comm" = vlnovec ]; do
    read -r comm 2>/dev/null <"/proc/$GAME_PID/comm"
    game_alive || fail "exec: the game ended by itself"
    ((SECONDS < end)) || fail "exec: the game was never started"
  done
}
at_catching() {
  local end=$((SECONDS + 30))
  until catches_signal "$GAME_PID" 15; do
    game_alive || fail "catching: the game ended before it caught SIGTERM"
    ((SECONDS < end)) || fail "catching: the game never began to catch SIGTERM"
  done
}
# The box comes before the game window shows: the first window is the box.
at_start_box() {
  local box
  box=$(wait_window '^Vlnovec$') || fail "start box: no window"
  [ "$(window_size "$box")" != 800x600 ] || fail "start box: the game window came before the box"
}
at_window() { wait_window '^Vlnovec$' >/dev/null || fail "window: the game window did not appear"; }
at_setup() { setup_dialog >/dev/null || fail "setup: the setup dialog did not appear"; }
at_about() {
  local menu
  menu=$(setup_dialog) || fail "about: the setup dialog did not appear"
  xdotool mousemove --window "$menu" 460 282 click 1  # "více informací..."
  wait_window '^Informace o hře Vlnovec$' >/dev/null || fail "about: the about box did not open"
}
start_round() {
  local menu
  menu=$(setup_dialog) || fail "$1: the setup dialog did not appear"
  keys_to "$menu" Return
  wait_gone "$menu" || fail "$1: Enter did not start a match"
  wait_round_running "$(arena_window)" || fail "$1: no trails after the match started"
}
at_round() { start_round round; }
at_question() {
  start_round question
  keys_to "$(arena_window)" Escape
  wait_window '^Hra pozastavena$' >/dev/null || fail "question: Esc did not ask"
}
at_results() {
  local menu
  menu=$(setup_dialog) || fail "results: the setup dialog did not appear"
  keys_to "$menu" Return
  wait_window '^Výsledky po 1\. kole z 8$' 90 >/dev/null || fail "results: no results after round 1"
}
at_quitting() {
  local menu
  menu=$(setup_dialog) || fail "quitting: the setup dialog did not appear"
  keys_to "$menu" Tab space  # "Konec hry"; the signal follows at once
}
at_no_tmp() { at_setup; }

now_ms() { date +%s%3N; }

passed=0
slowest=0
times=""
# What a game that did not end was doing.
stuck_state() {
  echo "$(cat "/proc/$GAME_PID/comm" 2>/dev/null):" \
    "$(awk '/^(State|SigBlk|SigIgn|SigCgt|SigPnd|ShdPnd):/' "/proc/$GAME_PID/status" 2>/dev/null | tr '\n\t' '  ')"
}

for moment in ${MOMENTS:-exec catching start_box window setup about round question results quitting no_tmp}; do
  rm -rf "$XDG_CONFIG_HOME/Tav"
  driver=dummy
  [ "$moment" = start_box ] && driver=no_such_driver
  tmp=$TMPDIR
  if [ "$moment" = no_tmp ]; then
    # Even root can put nothing under a regular file.
    tmp="$WORK/tmp-is-a-file"
    : >"$tmp"
  fi
  TMPDIR=$tmp SDL_AUDIODRIVER=$driver start_game "$GAME"
  "at_$moment"
  sent=$(now_ms)
  kill -TERM "$GAME_PID" 2>/dev/null
  # Ended by itself after "Konec hry" before the signal came: fine too.
  wait_exit 60
  status=$?
  took=$(($(now_ms) - sent))
  [ "$moment" = exec ] && [ "$status" -eq 143 ] && status=0
  [ "$status" -ne 124 ] || fail "$moment: the game did not end after SIGTERM: $(stuck_state)"
  [ "$status" -eq 0 ] || fail "$moment: the game did not end in order after SIGTERM (status $status)"
  GAME_PID=
  ((took <= LIMIT_MS)) || fail "$moment: the game took $took ms to end after SIGTERM"
  ((took > slowest)) && slowest=$took
  times+=" $moment=${took}ms"
  case $moment in exec | catching | start_box) ;; *) check_settings_saved ;; esac
  check_no_temp_files
  passed=$((passed + 1))
done
echo "SIGTERM to exit:$times (slowest $slowest ms)"
echo "e2e SIGTERM at any moment: $passed passed, 0 failed"
