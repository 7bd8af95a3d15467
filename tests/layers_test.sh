#!/usr/bin/env bash
# Layers only look down. Every folder with C++ sources has a place in the
# order below and may include its own headers and those of lower layers only;
# input/ and notify/ stand side by side, as do media/ and settings/, and
# include neither each other. Each layer is a library that links only those
# below it, so the linker refuses the same; this also catches a header-only
# look upwards.
# The tests, the benchmarks and the dialog pictures drive the whole program
# and may include anything; the simulator is the rules alone. A new folder
# must be given its place here before it passes.
set -uo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([resources]=0 [engine]=1 [input]=2 [notify]=2 [media]=3 [settings]=3 [ui]=4 [net]=5 [app]=6)
declare -A anything=([tests]=1 [tools/bench]=1 [tools/settings_bench]=1 [tools/shots]=1)
declare -A only=([tools/sim]="resources engine tools/sim")

# May a file in folder $1 include a header of folder $2?
allowed() {
  local from=$1 to=$2
  [ -n "${anything[$from]:-}" ] && return 0
  if [ -n "${only[$from]:-}" ]; then
    [[ " ${only[$from]} " == *" $to "* ]]
    return
  fi
  [ "$from" = "$to" ] && return 0
  [ -n "${rank[$to]:-}" ] && [ "${rank[$to]}" -lt "${rank[$from]}" ]
}

# The sources: in a git checkout the tracked files only, whatever build or
# scratch folders stand beside them; elsewhere (a tarball) every file but
# the build folder and hidden ones.
sources() {
  local patterns=('*.h' '*.cpp' '*.h.in' '*.cpp.in')
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- "${patterns[@]}" | sort
  else
    find . \( -path ./build -o -path './.*' \) -prune -o -type f \
      \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' -o -name '*.cpp.in' \) -print |
      sed 's|^\./||' | sort
  fi
}

status=0
while IFS= read -r file; do
  folder=${file%%/*}
  [ "$folder" = tools ] && folder=$(cut -d/ -f1-2 <<<"$file")
  if [ -z "${rank[$folder]:-}${anything[$folder]:-}${only[$folder]:-}" ]; then
    echo "$file: folder $folder has no place in the layer order"
    status=1
    continue
  fi
  while IFS= read -r included; do
    to=${included%%/*}
    [ "$to" = tools ] && to=$(cut -d/ -f1-2 <<<"$included")
    if ! allowed "$folder" "$to"; then
      echo "$file includes $included: $folder/ may not look at $to/"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(sources)

[ "$status" -eq 0 ] && echo "layers: every include looks down"
exit $status
