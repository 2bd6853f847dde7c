#!/bin/sh
# The packaged plug-in needs no OSMesa, and every library any packaged file needs is either in
# the package or part of the base system; each finds the others through an $ORIGIN run path,
# and nothing in the package is a link to somewhere else.
# usage: check_package_libraries.sh ZIP scripts/base_libraries.sh
set -eu
zip=$1
. "$2"
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/aerolocution-package.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" 'Aerolocution/lin_x64/*' -d "$unpacked"
bin="$unpacked/Aerolocution/lin_x64"
failed=0
fail() { echo "$*"; failed=1; }

[ -f "$bin/Aerolocution.xpl" ] || fail "no Aerolocution/lin_x64/Aerolocution.xpl in the package"
# One line per file: its name, its run path, then every library it needs.
needs=$(readelf -d "$bin"/* | awk '
  /^File: / { if (file != "") print file, (path == "" ? "-" : path), needed; file = $2; sub(".*/", "", file); path = ""; needed = "" }
  /\((RUNPATH|RPATH)\)/ { path = $NF; gsub(/[][]/, "", path) }
  /\(NEEDED\)/ { name = $NF; gsub(/[][]/, "", name); needed = needed " " name }
  END { print file, (path == "" ? "-" : path), needed }')
while read -r file run_path needed; do
  [ "$run_path" = '$ORIGIN' ] || fail "$file has the run path '$run_path', not \$ORIGIN"
  for name in $needed; do
    case "$name" in *OSMesa*) fail "$file needs $name" ;; esac
    is_base_library "$name" || [ -f "$bin/$name" ] ||
      fail "$file needs $name, which is neither in the package nor in the base system"
  done
done <<END
$needs
END

# With no library path the loader takes each packaged library from the package, except those
# that libGL (base) has already loaded from the system for itself.
resolved=$(env -u LD_LIBRARY_PATH ldd "$bin/Aerolocution.xpl")
gl=$(printf '%s\n' "$resolved" | awk '$1 == "libGL.so.1" { print $3; exit }')
misplaced=$( (ls "$bin"; echo "--"; env -u LD_LIBRARY_PATH ldd "$gl"; echo "--"; printf '%s\n' "$resolved") |
  awk -v bin="$bin" '
    $0 == "--" { part++; next }
    part == 0 { packaged[$1] = 1; next }
    part == 1 { for_gl[$1] = 1; next }
    $2 == "=>" && ($1 in packaged) && !($1 in for_gl) && $3 != bin "/" $1 { print $1 " is loaded from " $3 }')
[ -z "$misplaced" ] || fail "$misplaced"

# Real files only: a link would point into the machine that made the package.
links=$(zipinfo "$zip" | awk '/^l/ { print $NF }')
[ -z "$links" ] || fail "links in the package: $links"
contents=$(zipinfo -1 "$zip")
for item in cmusphinx-en-us-5.2/mdef full_dictionary.txt espeak-ng-data/phontab espeak-ng-data/en_dict \
            headset.png headset_grey.png nomic.png about_dialog.png command_list.png profiles/; do
  printf '%s\n' "$contents" | grep -qxF "Aerolocution/data/$item" || fail "data/$item is missing"
done

[ "$failed" = 0 ] && echo "package libraries OK"
exit "$failed"
