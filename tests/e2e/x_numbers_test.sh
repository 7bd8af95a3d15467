#!/usr/bin/env bash
# The tests' X servers keep their display numbers against other servers:
# one started in another network namespace (where our abstract socket is
# not seen) must not take the number from a game in a namespace, and the
# leftovers of a killed server go without touching the server that has the
# number since.
set -uo pipefail
. "$(dirname "$0")/e2e_lib.sh"
E2E_SCREEN=640x480x24 e2e_setup

# The screen size a client sees on display number $1, from inside a network
# namespace of its own when "unshare -n" is given first.
screen_seen() {
  local run=()
  [ "$1" = unshare ] && { run=(unshare -n); shift; }
  "${run[@]}" xdpyinfo -display ":$1" 2>/dev/null | awk '/dimensions:/ {print $2; exit}'
}
screen_is() { local want=$1; shift; [ "$(screen_seen "$@")" = "$want" ]; }

checked=0
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
  # A server started in a namespace of its own on our number, as a
  # lock-respecting one that found the number free would be.
  unshare -n Xvfb ":$XVFB_NUMBER" -screen 0 800x600x24 -nolisten tcp -noreset \
    </dev/null >"$WORK/intruder.log" 2>&1 &
  intruder=$!
  if ! within 10 eval "! process_running $intruder"; then
    kill "$intruder"
    wait "$intruder"
    fail "a server in another network namespace took display :$XVFB_NUMBER"
  fi
  wait "$intruder"
  screen_is 640x480 unshare "$XVFB_NUMBER" ||
    fail "a game in a network namespace does not reach our server on :$XVFB_NUMBER"
  checked=$((checked + 1))
else
  echo "(not root or no network namespaces: the other namespace's server is not tried)"
fi

# A second server of ours is killed; a classic server then takes its number
# (it removes a lock whose process is gone). Cleaning up after the killed
# one must leave the new one's socket alone.
start_xvfb "$WORK/second.log" 640x480x24
second=$XVFB_STARTED_PID number=$XVFB_STARTED_NUMBER
kill -9 "$second"
wait "$second" 2>/dev/null
Xvfb ":$number" -screen 0 800x600x24 -nolisten tcp -noreset </dev/null >"$WORK/next.log" 2>&1 &
next=$!
trap 'kill "$next" 2>/dev/null; wait "$next"; e2e_teardown' EXIT
within 30 screen_is 800x600 "$number" || fail "the next server on :$number does not answer"
remove_x_leftovers "$second" "$number"
[ -S "$(x_socket "$number")" ] || fail "cleaning up after a killed server removed the next one's socket"
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
  screen_is 800x600 unshare "$number" || fail "the next server on :$number is not reached from a namespace"
fi
checked=$((checked + 1))
echo "e2e x numbers: $checked passed, 0 failed"
