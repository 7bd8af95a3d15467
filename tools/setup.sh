#!/usr/bin/env bash
# Installs the Debian packages the game needs, then configures and builds it.
#   tools/setup.sh play   what building and playing need; builds the game alone
#   tools/setup.sh test   also what the tests and the package need; builds all
# Quick when everything is already there. One line per step; apt's own output
# is summarised as it goes and shown whole only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-test}

game_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libxcb-randr0-dev qt6-translations-l10n qt6-qpa-plugins
  qt6-wayland libwayland-dev wayland-protocols
  qt6-l10n-tools qt6-tools-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  libenet-dev libavahi-client-dev libminiupnpc-dev libnatpmp-dev
  fonts-dejavu-core fonts-liberation
  # what `cpack -G DEB` needs to make the package from a play build
  dpkg-dev file
)
test_packages=(
  googletest libgtest-dev
  xvfb xdotool x11-utils procps xclip libxcb-xfixes0-dev openbox
  desktop-file-utils appstream lintian
  sway grim wtype jq util-linux
  nftables vde-switch vde-wirefilter iputils-ping libxcb-xtest0-dev libxcb-shm0-dev iproute2 miniupnpd-nftables miniupnpc
)

case "$mode" in
  play) packages=("${game_packages[@]}") ;;
  test) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Prints a line when apt starts a new phase and every 50 packages within it.
summarise_apt() {
  awk '
    function phase(name) { if (name != current) { current = name; n = 0; print "  " name; fflush() } }
    /^(Hit|Get|Ign):/ && !lists { phase("reading the package lists") }
    /^Reading package lists/ { lists = 1 }
    /^Need to get/ { print "  " $0; fflush() }
    /^Get:/ && lists { phase("downloading"); if (++n % 50 == 0) { print "    " n " packages downloaded"; fflush() } }
    /^Unpacking / { phase("unpacking"); if (++n % 50 == 0) { print "    " n " unpacked"; fflush() } }
    /^Setting up / { phase("setting up"); if (++n % 50 == 0) { print "    " n " set up"; fflush() } }
  '
}

if ((${#missing[@]})); then
  echo "setup: installing ${#missing[@]} Debian packages: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "setup: there is no sudo here: install these as root (apt-get install ${missing[*]}) or run $0 as root" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  # sudo drops the environment, so the front end is set behind it.
  apt_get() {
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600 "$@" </dev/null
  }
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! { apt_get update && apt_get install -y --no-install-recommends "${missing[@]}"; } 2>&1 |
    tee "$log" | summarise_apt; then
    cat "$log" >&2
    if [ -n "$sudo" ]; then
      echo "setup: installing the packages failed: install them as root (apt-get install ${missing[*]}) or run $0 as root" >&2
    else
      echo "setup: installing the packages failed" >&2
    fi
    exit 1
  fi
fi

preset="${VLNOVEC_PRESET:-dev}"
# VLNOVEC_JOBS caps the build's parallel jobs, e.g. beside other builds.
jobs="${VLNOVEC_JOBS:-$(nproc)}"
if [ "$mode" = play ]; then
  echo "setup: configuring the game (build/$preset)"
  # A build folder that a test run made keeps its tests; a new one has none,
  # so nothing of the tests needs to be installed.
  tests=()
  [ -f "build/$preset/CMakeCache.txt" ] || tests=(-DVLNOVEC_BUILD_TESTS=OFF)
  cmake --preset "$preset" "${tests[@]}" >/dev/null
  echo "setup: building the game"
  cmake --build --preset "$preset" -j "$jobs" --target vlnovec
else
  echo "setup: configuring the game and its tests (build/$preset)"
  cmake --preset "$preset" -DVLNOVEC_BUILD_TESTS=ON >/dev/null
  echo "setup: building the game, its tests and tools"
  cmake --build --preset "$preset" -j "$jobs"
fi
