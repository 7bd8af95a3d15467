#!/usr/bin/env bash
# A user who is not root, on a machine without sudo, whose packages are
# missing: setup.sh says in one line what to install or to run it as root,
# and fails. The packages look missing through an empty dpkg database bound
# over the real one in a mount namespace of the test's own, so the real
# dpkg-query answers; the user is nobody, and its PATH has no sudo.
#   setup_without_sudo_test.sh SOURCE_DIR
set -uo pipefail
SOURCE=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: needs root, for a mount namespace and to run as another user"
  exit 77
fi
# In /tmp, not TMPDIR: the test run's own folder is closed to other users.
WORK=$(mktemp -d /tmp/vlnovec-setup.XXXXXX) || { echo "FAIL: no temporary folder"; exit 1; }
trap 'rm -rf "$WORK"' EXIT
chmod 755 "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$WORK/tools" "$WORK/bin"
cp "$SOURCE/tools/setup.sh" "$WORK/tools/"
for tool in bash env dirname dpkg-query grep id cat mktemp rm tee awk; do
  ln -s "$(command -v "$tool")" "$WORK/bin/$tool" || fail "no $tool here"
done
: >"$WORK/status"
chmod 644 "$WORK/status"

unshare --mount bash -c '
  mount --bind "$1/status" /var/lib/dpkg/status || exit 99
  exec runuser -u nobody -- env -i PATH="$1/bin" HOME="$1" bash "$1/tools/setup.sh" play \
    >"$1/out" 2>"$1/err"' _ "$WORK"
status=$?
[ "$status" -ne 99 ] || fail "could not bind an empty dpkg database"
[ "$status" -eq 1 ] || fail "setup.sh ended with status $status, not 1: $(cat "$WORK/err")"
[ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "not one line on standard error:
$(cat "$WORK/err")"
for part in "as root" "apt-get install" "cmake" "qt6-base-dev" "file"; do
  grep -qF -- "$part" "$WORK/err" || fail "the line lacks \"$part\": $(cat "$WORK/err")"
done
echo "setup without sudo: $(cat "$WORK/err")"
echo "setup without sudo: 1 passed, 0 failed"
