#!/usr/bin/env bash
# The Debian package made from this build: its fields and file list, the
# menu entry and AppStream data through their validators, lintian, the same
# files from `cmake --install`, and the unpacked program started into its
# setup dialog in a real X server.
#   package_test.sh BUILD_DIR VERSION
set -uo pipefail
BUILD=$1
VERSION=$2
HERE=$(dirname "$0")
. "$HERE/../e2e/e2e_lib.sh"
e2e_setup

passed=0
pass() { passed=$((passed + 1)); }

# Runs a command quietly; on failure shows what it said and fails the test.
quietly() {
  local what=$1
  shift
  "$@" >"$WORK/step.log" 2>&1 || { cat "$WORK/step.log" >&2; fail "$what"; }
}

# ./play.sh builds the game target alone: that must bring what installing needs.
rm -f "$BUILD/packaging/vlnovec.6.gz" "$BUILD/packaging/changelog.gz"
quietly "building the game target failed" cmake --build "$BUILD" --target vlnovec
for made in vlnovec.6.gz changelog.gz; do
  [ -f "$BUILD/packaging/$made" ] || fail "the game target alone does not make $made"
done
pass

arch=$(dpkg --print-architecture)
deb="$WORK/cpack/vlnovec_${VERSION}_${arch}.deb"
quietly "cpack did not make the package" cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/cpack"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$WORK/cpack")"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
pass

# --- control fields --------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vlnovec ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$VERSION" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
echo "Depends: $depends"
# What the game loads at run time, and what dpkg-shlibdeps found it linked to.
for p in timgm6mb-soundfont fonts-liberation qt6-translations-l10n qt6-qpa-plugins qt6-wayland \
  libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer-2.0-0 libwayland-client0; do
  [[ ", $depends," == *", $p "* || ", $depends," == *", $p,"* ]] || fail "Depends lacks $p"
done
pass

# --- the file list -----------------------------------------------------------
expected="usr/games/vlnovec
usr/share/applications/vlnovec.desktop
usr/share/doc/vlnovec/changelog.gz
usr/share/doc/vlnovec/copyright
usr/share/man/man6/vlnovec.6.gz
usr/share/metainfo/cz.tav.vlnovec.metainfo.xml
usr/share/icons/hicolor/scalable/apps/vlnovec.svg"
for n in 16 22 24 32 48 64 128 256; do
  expected+=$'\n'"usr/share/icons/hicolor/${n}x${n}/apps/vlnovec.png"
done
expected=$(sort <<<"$expected")
contents=$(dpkg-deb -c "$deb") || fail "dpkg-deb cannot list the package"
listed=$(awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' <<<"$contents" | sort)
[ "$listed" = "$expected" ] || fail "the package holds other files:
$(diff <(echo "$expected") <(echo "$listed"))"
grep -Eq '^-rwxr-xr-x root/root .* \./usr/games/vlnovec$' <<<"$contents" ||
  fail "the program is not an executable owned by root"
pass

ROOT="$WORK/root"
quietly "dpkg-deb could not unpack the package" dpkg-deb -x "$deb" "$ROOT"
for n in 16 22 24 32 48 64 128 256; do
  file -b "$ROOT/usr/share/icons/hicolor/${n}x${n}/apps/vlnovec.png" | grep -q "PNG image data, $n x $n," ||
    fail "the ${n}x${n} icon is not a $n-pixel PNG"
done
file -b "$ROOT/usr/share/icons/hicolor/scalable/apps/vlnovec.svg" | grep -q SVG || fail "the scalable icon is no SVG"
pass

# --- validators --------------------------------------------------------------
desktop="$ROOT/usr/share/applications/vlnovec.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
echo "desktop-file-validate: no remarks"
grep -qx 'Exec=/usr/games/vlnovec' "$desktop" || fail "the menu entry does not start /usr/games/vlnovec"
grep -qx 'Categories=Game;ArcadeGame;' "$desktop" || fail "the menu entry's categories are wrong"
pass

metainfo="$ROOT/usr/share/metainfo/cz.tav.vlnovec.metainfo.xml"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
echo "appstreamcli validate --no-net --pedantic: $(tail -n1 <<<"$out")"
grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "the AppStream data has no release $VERSION"
pass

# The version stands in the changelog and the manual page too.
zcat "$ROOT/usr/share/doc/vlnovec/changelog.gz" | head -n1 | grep -q "^vlnovec ($VERSION) " ||
  fail "the changelog's newest entry is not $VERSION"
zcat "$ROOT/usr/share/man/man6/vlnovec.6.gz" | grep -q "^\.TH VLNOVEC 6 .*\"Vlnovec $VERSION\"" ||
  fail "the manual page does not name version $VERSION"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$ROOT/usr/share/man/man6/vlnovec.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has errors: $warnings"
pass

command -v lintian >/dev/null || fail "lintian is not installed (tools/setup.sh installs it)"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$WORK/lintian.log" 2>&1
status=$?
echo "lintian: $(grep -c '^E:' "$WORK/lintian.log") errors, $(grep -c '^W:' "$WORK/lintian.log") warnings"
grep -v "^running with root privileges" "$WORK/lintian.log" | sed "s/^/  /"
[ "$status" -eq 0 ] || fail "lintian found errors"
pass

# --- cmake --install puts the same files in place ---------------------------
quietly "cmake --install to a staging folder failed" \
  env DESTDIR="$WORK/staged" cmake --install "$BUILD" --prefix /usr
staged=$(cd "$WORK/staged" && find . -type f | sed 's|^\./||' | sort)
[ "$staged" = "$expected" ] || fail "cmake --install puts other files than the package:
$(diff <(echo "$expected") <(echo "$staged"))"
# Under any other prefix the menu entry names the program there.
quietly "cmake --install to a home folder failed" cmake --install "$BUILD" --prefix "$WORK/local"
grep -qx "Exec=$WORK/local/games/vlnovec" "$WORK/local/share/applications/vlnovec.desktop" ||
  fail "the menu entry of a home install does not start $WORK/local/games/vlnovec"
[ -x "$WORK/local/games/vlnovec" ] || fail "no program at $WORK/local/games/vlnovec"
pass

# --- the unpacked program ---------------------------------------------------
GAME="$ROOT/usr/games/vlnovec"
"$GAME" --version | head -n1 | grep -qx "Vlnovec $VERSION" || fail "the packaged program's --version is wrong"
start_game "$GAME"
menu=$(setup_dialog) || fail "the packaged program showed no setup dialog: $(cat "$WORK/game.log")"
keys_to "$menu" Tab space # "Konec hry"
wait_exit || fail "the packaged program did not end (status $?)"
[ -f "$XDG_CONFIG_HOME/Tav/Vlnovec.conf" ] || fail "the packaged program saved no players"
pass

echo "package: $passed passed, 0 failed"
