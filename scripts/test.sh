#!/usr/bin/env bash
# Installs what is missing, checks the include layers, builds and runs the whole test suite:
# once normally and once under AddressSanitizer and UndefinedBehaviorSanitizer; then every
# fuzz target for a few thousand inputs, and the speech tests, whose recognition workers run
# on threads of their own, under ThreadSanitizer.
#   scripts/test.sh           all three builds
#   scripts/test.sh quick     the normal build only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavours=(release sanitize)
[[ "${1:-}" == quick ]] && flavours=(release)
# Includes must point down the layers before anything is built.
"$root/scripts/check-layers.sh"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
# Each step's heading says how far into the run it starts.
step() { echo "== $* (at $SECONDS s)"; }
for flavour in "${flavours[@]}"; do
  step "$flavour build"
  "$root/scripts/build.sh" "$flavour"
  step "$flavour tests"
  retry=()
  # LeakSanitizer's tracer itself can crash when many processes are checked at once;
  # a test that fails that way gets one more run.
  [[ "$flavour" == sanitize ]] && retry=(--repeat until-pass:2)
  ctest --test-dir "$root/build/$flavour" --output-on-failure --parallel "$(nproc)" --timeout 300 "${retry[@]}"
done
if [[ "${1:-}" != quick ]]; then
  step "fuzz targets (a short fixed number of runs each)"
  "$root/scripts/fuzz.sh" all 2000
  step "thread build (speech tests)"
  "$root/scripts/build.sh" thread speech_tests
  step "thread tests (speech)"
  # The recognize program is not part of this build.
  ctest --test-dir "$root/build/thread/tests/speech" --exclude-regex '^host_program' \
    --output-on-failure --parallel "$(nproc)" --timeout 300
fi
step "done"
