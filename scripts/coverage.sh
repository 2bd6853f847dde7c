#!/usr/bin/env bash
# Builds the project with gcc's coverage instrumentation in build/coverage, runs the whole
# test suite there and prints the share of the lines of src/ that the tests ran, per folder
# and in all. Not part of scripts/test.sh.
#   scripts/coverage.sh            build, test, report
#   scripts/coverage.sh report     report on the counts of the last run only
# The full per-file table is left in build/coverage/coverage.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/coverage"
# ccache's base folder would write the sources' paths relative to each object's folder, where
# gcov, run by gcovr from elsewhere, cannot find them.
export CCACHE_DISABLE=1
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" "$root/scripts/packages-coverage.txt"
if [[ "${1:-}" != report ]]; then
  # The speech tests' threads run the same lines at once: counters they update with plain
  # additions lose counts, and gcov then prints figures gcovr cannot read (a function returning
  # more often than it was called). No test runs the benchmarks.
  coverage="--coverage -fprofile-update=atomic"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_C_FLAGS=$coverage" "-DCMAKE_CXX_FLAGS=$coverage" \
    "-DCMAKE_EXE_LINKER_FLAGS=$coverage" "-DCMAKE_SHARED_LINKER_FLAGS=$coverage" \
    "-DCMAKE_MODULE_LINKER_FLAGS=$coverage" -DAEROLOCUTION_BENCHMARKS=OFF >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  # Counts of an earlier run would add up with this one's.
  find "$build" -name '*.gcda' -delete
  # A failing test lowers the figures; the report still follows.
  ctest --test-dir "$build" --parallel "$(nproc)" --timeout 600 --output-on-failure || echo "coverage: some tests failed"
fi
# Should a line of gcov's still not parse, the table leaves out that line's count (gcovr names
# it on the error stream) rather than stopping with no table at all. CMake's own compiler
# checks have counters too, but no source left to show.
gcovr --root "$root" --object-directory "$build" --filter "$root/src/" -j "$(nproc)" --gcov-ignore-parse-errors \
  --exclude-directories "$build/CMakeFiles/[0-9.]+/" \
  --txt "$build/coverage.txt" --json-summary "$build/coverage-summary.json" >/dev/null
# Lines per folder of src/ (the folder that holds each file directly).
python3 - "$build/coverage-summary.json" <<'PY'
import collections, json, os, sys
with open(sys.argv[1]) as f:
    files = json.load(f)["files"]
folders = collections.defaultdict(lambda: [0, 0])
for entry in files:
    folder = os.path.dirname(entry["filename"]) or "."
    folders[folder][0] += entry["line_covered"]
    folders[folder][1] += entry["line_total"]
print(f"{'folder':<28} {'lines':>7} {'run':>7} {'cover':>7}")
covered = total = 0
for folder in sorted(folders):
    run, lines = folders[folder]
    covered += run
    total += lines
    print(f"{folder:<28} {lines:>7} {run:>7} {100.0 * run / lines if lines else 100.0:>6.1f}%")
print(f"{'all of src/':<28} {total:>7} {covered:>7} {100.0 * covered / total if total else 100.0:>6.1f}%")
PY
