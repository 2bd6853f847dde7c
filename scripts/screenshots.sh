#!/usr/bin/env bash
# Runs the plug-in in the headless host, opens the listening overlay (while a command is
# heard and answered) and every window one at a time, and writes what the screen shows to
# docs/screenshots/<name>.png, with the text drawn on it beside each as <name>.png.txt.
#   scripts/screenshots.sh [BUILD_FOLDER]      (default: build/release, built beforehand)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
host="$build/host/aerolocution-host"
plugin="$build/xplane/Resources/plugins/Aerolocution/lin_x64/Aerolocution.xpl"
out="$root/docs/screenshots"
for file in "$host" "$plugin"; do
  [[ -e $file ]] || { echo "screenshots: $file is missing; build the release tree first" >&2; exit 2; }
done
mkdir -p "$out"

# A simulator folder of its own, so that the settings of the build tree's stay as they were:
# the plug-in and its data linked in, the Debug menu switched on.
sim=$(mktemp -d)
trap 'rm -rf "$sim"' EXIT
mkdir -p "$sim/Resources/plugins/Aerolocution/lin_x64" "$sim/Output/preferences"
ln -s "$plugin" "$sim/Resources/plugins/Aerolocution/lin_x64/Aerolocution.xpl"
ln -s "$build/data" "$sim/Resources/plugins/Aerolocution/data"
echo '{"debug": true}' >"$sim/Output/preferences/aerolocution.json"

# shot NAME STEP...: one run of the plug-in that follows the steps, then photographs the screen.
shot() {
  local name=$1
  shift
  local script="$sim/$name.script"
  printf '%s\n' "wait 5 frames" "$@" "wait 2 frames" "screenshot $out/$name.png" >"$script"
  if ! "$host" run --plugin "$sim/Resources/plugins/Aerolocution/lin_x64/Aerolocution.xpl" \
    --aircraft "$root/tests/fixtures/aircraft/trainer/Trainer.acf" --script "$script" >"$sim/$name.out" 2>&1; then
    echo "screenshots: $name failed:" >&2
    grep -E "^FAILED" "$sim/$name.out" >&2 || tail -20 "$sim/$name.out" >&2
    exit 1
  fi
  echo "docs/screenshots/$name.png"
}

speech="$root/tests/fixtures/speech"
shot overlay_listening "press aerolocution/listen_for_command" "wait 10 frames"
shot overlay_answered "speak $speech/set_heading_two_seven_zero.wav"
shot commands "select Aerolocution/Commands..."
shot about "select Aerolocution/About Aerolocution..."
shot troubleshoot_audio "select Aerolocution/Troubleshoot audio..."
shot custom_commands "select Aerolocution/Edit custom commands..."
shot keyword_tutorial "select Aerolocution/Listen for keyword"
shot debug_commands "select Aerolocution/Debug/Debug commands..."
