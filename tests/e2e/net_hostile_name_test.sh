#!/usr/bin/env bash
# Text from outside is shown as text, with real machines in their own X
# servers and each game's address space capped (markup that loads an
# "image" from /dev/zero would run into the cap at once): a guest whose
# player is named like an image tag plays a round against a real host, and
# both stay up and paint the name as it is; then a host whose greeting
# carries that text as its version is told apart, and the guest stays up.
set -uo pipefail
REAL_GAME=$1
FAKE_HOST=$2
. "$(dirname "$0")/net_lib.sh"
net_setup
new_display alena

# A game uses about 1.5 GiB of address space; twice that is ample.
GAME="$WORK/capped-game"
printf '#!/bin/sh\nexec prlimit --as=3221225472 -- "%s" "$@"\n' "$REAL_GAME" >"$GAME"
chmod +x "$GAME"

name='<img src=file:/dev/zero>'
players host C----- "Hostitel"
players alena C----- "$name"

play host main --host 0
port=$(host_port host) || exit 1
play alena alena --join "127.0.0.1:$port"
wait_log host 'joined:' 30
grep -qF "joined: '$name' in slot 2" "$WORK/host.log" || fail "the host did not take the name as it is"

menu=$(on host setup_dialog) || fail "the host's setup dialog did not appear"
on host keys_to "$menu" Return
on host wait_gone "$menu" || fail "Enter did not start the match"
wait_log host 'standings after round 1 of 8' 120
wait_log alena 'standings after round 1 of 8' 120
for who in host alena; do
  grep -qF "$name " <<<"$(standings $who)" || fail "$who's standings lack the name: $(standings $who)"
done

# The guest's player plays in slot 2, whose text colour is 64fa64: its name
# is painted as text in one of the two rows' name boxes (40,10 and 40,40 on
# the dialog, 210×28 each).
name_painted() {
  local stats=$1 n
  n=$("$WINDOW_PIXEL" "$stats" 40 10 210 58 64fa64 2>/dev/null) || return 1
  PAINTED=$n
  ((n >= 100))
}
for who in host alena; do
  stats=$(on $who wait_window '^Výsledky po 1\. kole z 8$' 60) || fail "no results on $who"
  on $who wait_results_buttons "$stats" || fail "$who's results show no buttons"
  PAINTED=0
  on $who within 10 name_painted "$stats" || fail "$who's results do not paint the name as text ($PAINTED pixels)"
  echo "$who: the name painted in $PAINTED pixels of its colour"
done
for who in host alena; do
  kill -0 "${NET_PID[$who]}" 2>/dev/null || fail "$who's game ended"
done
echo "a guest named '$name' played a round; both games are up"

# A host whose Hello names that text as its version.
"$FAKE_HOST" "$name" >"$WORK/fake.out" 2>&1 &
NET_EXTRA_PIDS+=($!)
within 30 grep -q '^port ' "$WORK/fake.out" || fail "the fake host did not start"
fake=$(sed -n 's/^port //p' "$WORK/fake.out")
kill -TERM "${NET_PID[alena]}"
GAME_PID=${NET_PID[alena]} wait_exit 20 || fail "the guest's game did not end on SIGTERM"
unset "NET_PID[alena]"
: >"$WORK/alena.log"
play alena alena --join "127.0.0.1:$fake"
box=$(on alena wait_window '^Síťová hra$' 30) || fail "the guest did not tell of the other version"
wait_log alena "Hostitel hraje Vlnovec <img src=file:/dev/zero>, tento počítač verzi" 10
# The box is painted by now; the game answers it and goes on.
on alena keys_to "$box" Return
on alena wait_gone "$box" || fail "the guest's box did not close"
on alena setup_dialog >/dev/null || fail "the guest's setup dialog did not come back after the box"
echo "e2e net hostile name: 1 passed, 0 failed"
