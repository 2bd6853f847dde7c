#!/usr/bin/env bash
# Checks that every #include "..." of src/ and host/ points down the layers: a folder may
# include itself and the folders below it, never one above it. Prints each include that
# points the wrong way as FILE:LINE and exits 1 when there is one.
#   scripts/check-layers.sh [ROOT]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"

# Bottom first. host/ is the headless host: it implements the platform's host declarations
# and may use nothing else; its command-line program (host/main.cpp, host/commands/) is a
# tool on top of everything and is never linked into the plug-in.
layers=(platform parser commands grammar sim aircraft speech update ui plugin host host-program)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# Sets `layer` to the layer a file of the tree belongs to, by its path from the root.
layer_of() {
  case "$1" in
    host/main.cpp | host/commands/*) layer=host-program ;;
    host/*) layer=host ;;
    src/*/*)
      layer=${1#src/}
      layer=${layer%%/*}
      ;;
    *) layer="" ;;
  esac
}

# Where the build finds a quoted include: beside the file, from src/ (and src/platform/ for
# the host declarations, audio and synthesizer), from the root ("host/..."), or from host/.
# Sets `target` to the file's path from the root, or to nothing for a system header.
resolve() {
  local file=$1 include=$2 base
  target=""
  for base in "${file%/*}" src src/platform . host; do
    if [[ -f "$base/$include" ]]; then
      target="$base/$include"
      target=${target#./}
      # Fold "folder/../" steps, as an include like "../x.h" writes them.
      while [[ "$target" =~ ^(.*/)?[^/.][^/]*/\.\./(.*)$ ]]; do
        target="${BASH_REMATCH[1]}${BASH_REMATCH[2]}"
      done
      return
    fi
  done
}

# The host layer may use only the platform, besides itself.
allowed() {
  local from=$1 to=$2
  [[ "$from" == host && "$to" != platform && "$to" != host ]] && return 1
  ((${rank[$to]} <= ${rank[$from]}))
}

failures=0
while IFS=: read -r file line text; do
  layer_of "$file"
  from=$layer
  [[ -n "$from" && -n "${rank[$from]:-}" ]] || continue
  [[ "$text" =~ \"([^\"]+)\" ]] || continue
  include=${BASH_REMATCH[1]}
  resolve "$file" "$include"
  [[ -n "$target" ]] || continue  # a system or library header
  layer_of "$target"
  to=$layer
  [[ -n "$to" && -n "${rank[$to]:-}" ]] || continue
  if ! allowed "$from" "$to"; then
    echo "$file:$line: $from includes $to (\"$include\"): that points up the layers"
    failures=$((failures + 1))
  fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' \
           '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src host | sort)

if ((failures > 0)); then
  echo "check-layers: $failures include(s) point up the layers (the order is at the top of this script)" >&2
  exit 1
fi
echo "check-layers: every include points down the layers"
