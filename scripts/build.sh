#!/usr/bin/env bash
# Configures and builds one flavour of the project into build/<flavour>.
#   scripts/build.sh            normal build (build/release)
#   scripts/build.sh sanitize   AddressSanitizer + UndefinedBehaviorSanitizer (build/sanitize)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
case "$flavour" in
  release)  opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) opts=(-DCMAKE_BUILD_TYPE=Debug -DAEROLOCUTION_SANITIZE=address,undefined) ;;
  thread)   opts=(-DCMAKE_BUILD_TYPE=Debug -DAEROLOCUTION_SANITIZE=thread) ;;
  *) echo "unknown build flavour: $flavour" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/$flavour" "${opts[@]}" >/dev/null
cmake --build "$root/build/$flavour" --parallel "$(nproc)"
