#!/usr/bin/env bash
# The real game in a real X server: the setup dialog over the arena, a match
# started with Enter, a round played by the computer to its end, the results,
# back to the menu, "Konec hry" — and afterwards the players saved and no
# temporary sound file left.
set -uo pipefail
GAME=$1
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup

start_game "$GAME"

wait_window '^Vlnovec$' >/dev/null || fail "the game window did not appear"
menu=$(setup_dialog) || fail "the setup dialog did not appear"

keys_to "$menu" Return  # "Nová hra" has the focus
wait_gone "$menu" || fail "Enter did not start a match"

# Player 1 is a person who never turns, so the round ends soon.
stats=$(wait_window '^Výsledky po 1\. kole z 8$' 90) || fail "no results after the first round"
wait_results_buttons "$stats" || fail "the results dialog never showed its buttons"
# Every window sends its icon to the X server, each round's results too: a
# small one. _NET_WM_ICON holds width, height and the pixels of each size.
icon_cardinals=$(xprop -id "$stats" -notype 32c _NET_WM_ICON | tr ',' '\n' | grep -c '[0-9]')
[ "$icon_cardinals" -gt 2 ] || fail "the results dialog has no icon"
[ "$icon_cardinals" -le $((64 * 64 + 2)) ] ||
  fail "the results dialog's icon is $icon_cardinals values: larger than 64 x 64 pixels"
keys_to "$stats" Tab space  # to "Zpět do menu", press it
question=$(wait_window '^Zpět do menu$') || fail "no confirmation box"
keys_to "$question" Return  # "Yes" is the default
wait_gone "$stats" || fail "the results dialog stayed after confirming"

menu=$(setup_dialog) || fail "the setup dialog did not come back"
keys_to "$menu" Tab space  # "Konec hry"
wait_exit || fail "the game did not end (status $?)"

check_settings_saved
check_no_temp_files
echo "e2e match: 1 passed, 0 failed"
