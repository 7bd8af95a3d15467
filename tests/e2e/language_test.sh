#!/usr/bin/env bash
# The real game in the desktop's language, or in the one --lang asks for: the
# Esc question's caption, text and both buttons copied out of the running game
# (Ctrl+C in the box), all in one language, and the results after it too. The
# settings file comes out the same in every language: keys are stored as
# codes, never by their names.
#
# The locales need not be installed: Qt reads the language from LANG itself,
# and where the C library lacks the locale, Qt keeps UTF-8 through C.UTF-8
# (and says so on its standard error).
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup

DASHES=---------------------------

# The shown window titled exactly $1, by its UTF-8 title (_NET_WM_NAME): where
# the C library lacks the locale, as here, Xlib mangles the older WM_NAME that
# xdotool searches.
titled() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

# Whether the clipboard holds text; COPIED is the text. It is empty at the
# start of every run: its owner, the game of the run before, has ended.
clipboard_holds_text() { COPIED=$(xclip -selection clipboard -o 2>/dev/null) && [ -n "$COPIED" ]; }

# One run: the desktop's LANG, the game's arguments, then what the question
# box's caption, text and buttons and the results dialog's caption read.
play_in() {
  local lang=$1 args=$2 caption=$3 question=$4 buttons=$5 results=$6
  local run="$lang${args:+ $args}"
  RUNS=$((${RUNS:-0} + 1))
  export XDG_CONFIG_HOME="$WORK/config$RUNS"
  mkdir -p "$XDG_CONFIG_HOME"
  # shellcheck disable=SC2086 # the arguments are words
  start_game env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" "$GAME" $args

  local menu arena box stats
  menu=$(setup_dialog) || fail "$run: the setup dialog did not appear"
  # To player 1's left-key field (past the buttons, the name and the type),
  # the up arrow there, and Enter for "Nová hra".
  keys_to "$menu" Tab Tab Tab Tab Up Return
  wait_gone "$menu" || fail "$run: Enter did not start a match"
  arena=$(arena_window) || fail "$run: no game window"
  keys_to "$arena" Escape
  box=$(within 30 titled "$caption") || fail "$run: no question box captioned \"$caption\""

  keys_to "$box" ctrl+c
  within 10 clipboard_holds_text || fail "$run: Ctrl+C in the question box copied nothing"
  local expected
  expected=$(printf '%s\n' "$DASHES" "$caption" "$DASHES" "$question" "$DASHES" "$buttons   " "$DASHES")
  [ "$COPIED" = "$expected" ] || fail "$run: the question box reads
$COPIED
and not
$expected"

  keys_to "$box" Return  # the first button, yes
  stats=$(within 60 titled "$results") || fail "$run: no results dialog captioned \"$results\""
  kill -TERM "$GAME_PID"
  wait_exit || fail "$run: the game did not end on SIGTERM (status $?)"
  GAME_PID=
  check_no_temp_files

  local saved="$XDG_CONFIG_HOME/Tav/Vlnovec.conf"
  grep -qx 'Player1L=38' "$saved" || fail "$run: the up arrow was not saved as player 1's left key"
  if [ -z "${FIRST_SAVED:-}" ]; then
    FIRST_SAVED=$saved
  else
    cmp -s "$FIRST_SAVED" "$saved" || fail "$run: the settings differ from those saved in another language:
$(diff "$FIRST_SAVED" "$saved")"
  fi
}

play_in cs_CZ.UTF-8 "" "Hra pozastavena" "Přerušit hru?" "Ano   Ne" "Výsledky po 1. kole z 8"
play_in en_US.UTF-8 "" "Game paused" "End this round?" "Yes   No" "Results after round 1 of 8"
play_in de_DE.UTF-8 "" "Spiel angehalten" "Runde abbrechen?" "Ja   Nein" "Ergebnisse nach Runde 1 von 8"
# A language the game does not speak: Czech, Qt's buttons included.
play_in fr_FR.UTF-8 "" "Hra pozastavena" "Přerušit hru?" "Ano   Ne" "Výsledky po 1. kole z 8"
play_in en_US.UTF-8 "--lang pl" "Gra wstrzymana" "Przerwać grę?" "Tak   Nie" "Wyniki po 1. rundzie z 8"
echo "e2e languages: $RUNS passed, 0 failed"
