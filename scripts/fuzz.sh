#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# them from their seeds.
#   scripts/fuzz.sh NAME SECONDS   one target for that long; its corpus grows in build/fuzz/corpus/NAME
#   scripts/fuzz.sh all [RUNS]     every target for RUNS inputs each (default 2000), as the tests do
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
name=${1:?usage: scripts/fuzz.sh NAME SECONDS | all [RUNS]}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

mapfile -t targets < <(cd "$root/fuzz" && ls -- *.cmake 2>/dev/null | sed 's/\.cmake$//')
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "fuzz: no targets"
  exit 0
fi
[[ "$name" == all ]] || targets=("$name")
"$root/scripts/build.sh" fuzz "${targets[@]}"

# Copies a target's seed files (a listed folder: the files directly in it) into a corpus
# folder; libFuzzer takes folders only.
plant_seeds() {
  local list="$root/fuzz/$1.seeds" corpus=$2 path
  [[ -f "$list" ]] || return 0
  while IFS= read -r path; do
    [[ -z "$path" || "$path" == \#* ]] && continue
    if [[ -d "$root/$path" ]]; then
      find "$root/$path" -maxdepth 1 -type f -exec cp -n -t "$corpus" {} +
    elif [[ -f "$root/$path" ]]; then
      cp -n "$root/$path" "$corpus/$(echo "$path" | tr / _)"
    fi
  done < "$list"
}

for target in "${targets[@]}"; do
  program="$root/build/fuzz/fuzz/$target"
  if [[ "$name" == all ]]; then
    runs=${2:-2000}
    echo "== fuzz $target: $runs runs"
    # A scratch corpus, so the seeds stay as committed.
    corpus=$(mktemp -d)
    plant_seeds "$target" "$corpus"
    status=0
    "$program" -runs="$runs" -seed=1 -rss_limit_mb=4096 "$corpus" > "$corpus.log" 2>&1 || status=$?
    if ((status != 0)); then
      cat "$corpus.log"
      rm -rf "$corpus" "$corpus.log"
      exit "$status"
    fi
    tail -n 2 "$corpus.log"
    rm -rf "$corpus" "$corpus.log"
  else
    seconds=${2:?usage: scripts/fuzz.sh NAME SECONDS}
    corpus="$root/build/fuzz/corpus/$target"
    mkdir -p "$corpus"
    plant_seeds "$target" "$corpus"
    "$program" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=1 "$corpus"
  fi
done
