#!/bin/sh
# Unzips the package into an empty simulator folder and runs the plug-in in the host program
# with no library path, as a user who copied the folder into the simulator would.
# usage: run_package.sh ZIP HOST_PROGRAM AIRCRAFT.acf SCRIPT
set -eu
zip=$1
host=$2
aircraft=$3
script=$4
simulator=$(mktemp -d "${TMPDIR:-/tmp}/aerolocution-simulator.XXXXXX")
trap 'rm -rf "$simulator"' EXIT
plugins="$simulator/X-Plane/Resources/plugins"
mkdir -p "$plugins"
unzip -q "$zip" -d "$plugins"

status=0
env -u LD_LIBRARY_PATH "$host" run --plugin "$plugins/Aerolocution/lin_x64/Aerolocution.xpl" \
  --aircraft "$aircraft" --script "$script" >"$simulator/output.txt" 2>&1 || status=$?
if grep -qF "Plugin data dir:\"$plugins/Aerolocution/data\"" "$simulator/output.txt"; then
  echo "data folder inside the package"
fi
cat "$simulator/output.txt"
exit "$status"
