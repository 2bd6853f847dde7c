#!/usr/bin/env bash
# Builds one libFuzzer target of fuzz/ with clang into build/fuzz and runs it.
#   scripts/fuzz.sh TARGET SECONDS     fuzz for that long, growing build/fuzz/corpus/TARGET
#   scripts/fuzz.sh TARGET runs=N      a fixed number of inputs (what the test command runs)
# Seeds come from the fixture folders that fuzz/seeds.txt names for the target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET SECONDS|runs=N}
limit=${2:?usage: scripts/fuzz.sh TARGET SECONDS|runs=N}
build="$root/build/fuzz"
cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DAEROLOCUTION_SANITIZE=address,undefined -DAEROLOCUTION_FUZZ=ON >/dev/null
cmake --build "$build" --parallel 3 --target "fuzz_$target"

seeds=()
while read -r name folders; do
  [[ "$name" == "$target" ]] || continue
  for folder in $folders; do seeds+=("$root/tests/fixtures/$folder"); done
done < <(grep -v '^#' "$root/fuzz/seeds.txt")
corpus="$build/corpus/$target"
mkdir -p "$corpus"
case "$limit" in
  runs=*) run=(-runs="${limit#runs=}") ;;
  *) run=(-max_total_time="$limit") ;;
esac
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
"$build/fuzz/fuzz_$target" "${run[@]}" -max_len=65536 -artifact_prefix="$build/$target-" "$corpus" "${seeds[@]}"
