#!/bin/sh
# Synthesises the crash sound and encodes it as the game's resource,
# resources/RCDATA_WAV1.wav (MS ADPCM, stereo, 44100 Hz). Needs python3 and sox.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tmp=$(mktemp --suffix=.wav)
trap 'rm -f "$tmp"' EXIT

python3 "$here/gensound.py" "$tmp"
# No dither (-D): sox would otherwise seed it from the clock and every run
# would give different bytes.
sox -D "$tmp" -e ms-adpcm "$root/resources/RCDATA_WAV1.wav"
python3 "$here/gensound.py" --check "$root/resources/RCDATA_WAV1.wav"
