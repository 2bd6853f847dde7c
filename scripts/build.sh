#!/usr/bin/env bash
# Configures and builds one flavour of the project into build/<flavour>.
#   scripts/build.sh            normal build (build/release)
#   scripts/build.sh sanitize   AddressSanitizer + UndefinedBehaviorSanitizer (build/sanitize)
#   scripts/build.sh thread     ThreadSanitizer (build/thread)
# The sanitizer builds leave out the benchmarks: only the release build compiles them.
#   scripts/build.sh fuzz       clang with libFuzzer coverage and both sanitizers (build/fuzz)
#   scripts/build.sh <flavour> TARGET...   only these targets
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
shift || true
targets=()
for target in "$@"; do targets+=(--target "$target"); done
# Line tables are enough for a crash's stack; full debug information doubles the compile
# time of the parser's templates.
optimized=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
           "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
case "$flavour" in
  release)  opts=("${optimized[@]}") ;;
  sanitize) opts=(-DCMAKE_BUILD_TYPE=Debug -DAEROLOCUTION_SANITIZE=address,undefined -DAEROLOCUTION_BENCHMARKS=OFF) ;;
  thread)   opts=(-DCMAKE_BUILD_TYPE=Debug -DAEROLOCUTION_SANITIZE=thread -DAEROLOCUTION_BENCHMARKS=OFF) ;;
  fuzz)     opts=("${optimized[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                  -DAEROLOCUTION_SANITIZE=address,undefined -DAEROLOCUTION_FUZZ=ON) ;;
  *) echo "unknown build flavour: $flavour" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/$flavour" "${opts[@]}" >/dev/null
cmake --build "$root/build/$flavour" --parallel "$(nproc)" "${targets[@]}"
