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

# Each shot runs in a simulator folder of its own, so that the build tree's settings stay as
# they were: the plug-in and the entries of its data folder linked in, the Debug menu on.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
new_simulator() {
  local sim=$1
  mkdir -p "$sim/Resources/plugins/Aerolocution/lin_x64" "$sim/Resources/plugins/Aerolocution/data/profiles" \
    "$sim/Output/preferences"
  ln -s "$plugin" "$sim/Resources/plugins/Aerolocution/lin_x64/Aerolocution.xpl"
  for entry in "$build"/data/*; do
    [[ $(basename "$entry") == profiles ]] || ln -s "$entry" "$sim/Resources/plugins/Aerolocution/data/"
  done
  echo '{"debug": true}' >"$sim/Output/preferences/aerolocution.json"
}

# shot NAME [--broken-profile] [--broken-custom-commands] STEP...: one run of the plug-in that
# follows the steps, then photographs the screen.
shot() {
  local name=$1
  shift
  local sim="$work/$name"
  new_simulator "$sim"
  while [[ ${1:-} == --* ]]; do
    case $1 in
      --broken-profile) echo '{"name": ' >"$sim/Resources/plugins/Aerolocution/data/profiles/broken.json" ;;
      --broken-custom-commands) echo '[{"phrase": ' >"$sim/Output/preferences/aerolocution_custom_commands.json" ;;
    esac
    shift
  done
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
# "Add new" in the list opens the editor.
shot custom_command_editor "select Aerolocution/Edit custom commands..." 'click "Custom commands" 125 53'
shot keyword_tutorial "select Aerolocution/Listen for keyword"
shot debug_commands "select Aerolocution/Debug/Debug commands..."
shot profile_error --broken-profile
shot message --broken-custom-commands
