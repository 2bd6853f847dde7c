#!/bin/sh
# The packaged plug-in needs no OSMesa, and every library any packaged file needs is either in
# the package or part of the base system, never both; each finds the others through an $ORIGIN
# run path, and nothing in the package is a link to somewhere else. The plug-in carries its
# own libraries inside and exports only its entry points; the espeak-ng data is English only;
# the zip of an optimized build stays small.
# usage: check_package_libraries.sh ZIP scripts/base_libraries.sh [LARGEST_ZIP_MB]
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
# Linked into the plug-in from static archives; packaged only where Debian has no archive a
# shared object can take.
for file in "$bin"/*; do
  name=${file##*/}
  if is_base_library "$name"; then
    fail "$name is packaged, but the system's is used"
    continue
  fi
  case "$name" in
    Aerolocution.xpl | libsamplerate.so.0 | libre2.so.9) ;;
    *) fail "$name is packaged, but belongs inside the plug-in" ;;
  esac
done
# Only the entry points are exported: the linked-in libraries are not bound to, nor bind,
# another plug-in's library of the same name.
exported=$(readelf --dyn-syms -W "$bin/Aerolocution.xpl" |
  awk '$5 != "LOCAL" && $7 != "UND" && $8 != "" && $1 ~ /^[0-9]+:$/ { sub(/@.*/, "", $8); print $8 }' | sort | tr '\n' ' ')
expected="AerolocutionSetAudioBackend XPluginDisable XPluginEnable XPluginReceiveMessage XPluginStart XPluginStop "
[ "$exported" = "$expected" ] || fail "the plug-in exports '$exported', not only '$expected'"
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
for item in cmusphinx-en-us-5.2/mdef full_dictionary.txt espeak-ng-data/phontab espeak-ng-data/phonindex \
            espeak-ng-data/phondata espeak-ng-data/intonations espeak-ng-data/en_dict \
            espeak-ng-data/lang/gmw/en espeak-ng-data/lang/gmw/en-US \
            headset.png headset_grey.png nomic.png about_dialog.png command_list.png profiles/; do
  printf '%s\n' "$contents" | grep -qxF "Aerolocution/data/$item" || fail "data/$item is missing"
done
# The plug-in speaks English only: no other language's dictionary or voice.
other_languages=$(printf '%s\n' "$contents" |
  grep -E '^Aerolocution/data/espeak-ng-data/(.*_dict|lang/.*[^/])$' |
  grep -vxE 'Aerolocution/data/espeak-ng-data/(en_dict|lang/gmw/en(-.*)?)' || true)
[ -z "$other_languages" ] || fail "espeak-ng data for other languages: $other_languages"
largest_mb=${3:-}
zip_bytes=$(wc -c <"$zip")
[ -z "$largest_mb" ] || [ "$zip_bytes" -le $((largest_mb * 1024 * 1024)) ] ||
  fail "the package is $zip_bytes bytes, more than $largest_mb MB"

[ "$failed" = 0 ] && echo "package libraries OK"
exit "$failed"
