#!/usr/bin/env bash
# Installs what is missing, builds, and shows the plug-in's spoken language at work in
# the headless host: spoken phrases become commands, and the grammar the recognizer uses.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release
host="$root/build/release/host/aerolocution-host"

echo
echo "== Spoken phrases and the commands they make"
phrases=(
  "copilot set heading two seven zero"
  "flaps down one notch"
  "flaps twenty"
  "COM1 one one eight decimal five two five"
  "squawk seven seven zero zero"
  "landing gear down"
  "NAV lights on"
  "nav lights on"
)
for phrase in "${phrases[@]}"; do
  echo "> $phrase"
  # shellcheck disable=SC2086
  commands=$("$host" parse $phrase)
  echo "${commands:-  (no command)}"
done

echo
echo "== Recorded speech through the recognizer (push-to-talk path)"
echo "   Each file: what it says, in which voice, and the command it should give (\"no command\":"
echo "   it should not be understood); then what was heard and done. espeak-ng's voice is a known"
echo "   weak spot of the acoustic model."
# The recognizer library prints its configuration on the error stream: not part of the demo.
speech="$root/tests/fixtures/speech"
"$host" recognize --custom "$speech/custom_commands.json" "$speech"/*.wav 2>/dev/null |
  python3 "$root/scripts/said_and_heard.py" "$speech/phrases.txt"

echo
echo "== The grammar handed to the speech recognizer"
grammar=$("$host" jsgf)
echo "${grammar:0:600}"
echo "... (${#grammar} characters in all)"

echo
echo "== The plug-in in the headless host: a spoken command through push-to-talk"
# The log's lines about listening, the command and its answer; the commands the plug-in
# fired; what the virtual speaker played back; and what was left registered after the stop.
"$host" run --plugin "$root/build/release/xplane/Resources/plugins/Aerolocution/lin_x64/Aerolocution.xpl" \
  --aircraft "$root/tests/fixtures/aircraft/trainer/Trainer.acf" \
  --script "$root/tests/plugin/scripts/spoken_autopilot.script" 2>/dev/null |
  grep -E "^Aerolocution: (Start|Stop|Processing|Spoke|New plane|Plugin closing)|servos_and_flight_dir|^== (spoken|left|result)|samples,|^nothing$|steps,"
