#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested,
# then configures and builds it. Quick when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n qt6-qpa-plugins
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  libenet-dev libavahi-client-dev
  googletest libgtest-dev
  fonts-dejavu-core fonts-liberation
  xvfb xdotool x11-utils
  dpkg-dev file desktop-file-utils appstream lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing Debian packages: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # sudo drops the environment, so the front end is set behind it.
  apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -q "$@" </dev/null; }
  # apt-get speaks only when it fails; then all it said is shown.
  log=$(mktemp)
  if ! { apt_get update && apt_get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "setup: installing the packages failed" >&2
    exit 1
  fi
  rm -f "$log"
fi

preset="${VLNOVEC_PRESET:-dev}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
