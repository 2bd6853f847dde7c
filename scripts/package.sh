#!/bin/sh
# Makes Aerolocution-<version>-lin_x64.zip from a release build: the plug-in folder as a user
# unzips it into the simulator's Resources/plugins.
#   Aerolocution/lin_x64/  Aerolocution.xpl and every shared library it needs that is not one
#                          of the system's (scripts/base_libraries.sh), all with an $ORIGIN
#                          run path
#   Aerolocution/data/     acoustic model, dictionary, English espeak-ng data, pictures (real files)
#   Aerolocution/THIRD-PARTY.txt, licenses/   the notices of each library linked into the
#                          plug-in or beside it and of each data set: its version, license
#                          text and source package (scripts/package_notices.sh)
# usage: scripts/package.sh [BUILD_FOLDER [OUTPUT_FOLDER]]   (defaults: build/release, BUILD_FOLDER)
set -eu

build=$(cd "${1:-build/release}" && pwd)
out=$(mkdir -p "${2:-$build}" && cd "${2:-$build}" && pwd)
plugin="$build/xplane/Resources/plugins/Aerolocution/lin_x64/Aerolocution.xpl"
data="$build/data"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/base_libraries.sh"
. "$here/package_notices.sh"

# cached NAME: the value of the build's cache entries whose names match NAME, one a line.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cached CMAKE_PROJECT_VERSION)
[ -n "$version" ] || { echo "package.sh: no project version in $build/CMakeCache.txt" >&2; exit 1; }
[ -f "$plugin" ] || { echo "package.sh: $plugin is missing; build the Aerolocution target first" >&2; exit 1; }
for tool in patchelf readelf strip zip ldd dpkg-query; do
  command -v $tool >/dev/null || { echo "package.sh: $tool is missing" >&2; exit 1; }
done

stage=$(mktemp -d "$out/.package.XXXXXX")
trap 'rm -rf "$stage"' EXIT
bin="$stage/Aerolocution/lin_x64"
mkdir -p "$bin" "$stage/Aerolocution/data/profiles"

# Where the loader finds each library on this machine, by its soname.
libraries=$(env -u LD_LIBRARY_PATH ldd "$plugin" | awk '$2 == "=>" && $3 ~ /^\// { print $1, $3 }')
path_of() { printf '%s\n' "$libraries" | awk -v name="$1" '$1 == name { print $2; exit }'; }
needed_by() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

# Copies what a file needs, and what that needs in turn, leaving out the base system.
bring() {
  for name in $(needed_by "$1"); do
    if is_base_library "$name" || [ -e "$bin/$name" ]; then continue; fi
    source=$(path_of "$name")
    [ -n "$source" ] || { echo "package.sh: cannot find $name, needed by $1" >&2; exit 1; }
    cp -L "$source" "$bin/$name"
    chmod u+w "$bin/$name"
    patchelf --set-rpath '$ORIGIN' "$bin/$name"
    bring "$bin/$name"
  done
}

# Without its debugging information: a tenth of the size.
strip --strip-debug -o "$bin/Aerolocution.xpl" "$plugin"
patchelf --set-rpath '$ORIGIN' "$bin/Aerolocution.xpl"
bring "$bin/Aerolocution.xpl"

# Real copies: the build folder's data links into the system.
for item in cmusphinx-en-us-5.2 full_dictionary.txt; do
  cp -RL "$data/$item" "$stage/Aerolocution/data/$item"
done
# espeak-ng's data for English only, the one language the plug-in speaks: the phoneme tables,
# the intonations, the English dictionary and the English voices (0.8 MB of 13 MB).
espeak="$data/espeak-ng-data"
mkdir -p "$stage/Aerolocution/data/espeak-ng-data/lang/gmw"
for item in phontab phonindex phondata intonations en_dict; do
  cp -L "$espeak/$item" "$stage/Aerolocution/data/espeak-ng-data/$item"
done
cp -L "$espeak"/lang/gmw/en* "$stage/Aerolocution/data/espeak-ng-data/lang/gmw/"
cp -L "$data"/*.png "$stage/Aerolocution/data/"

# The archives linked into the plug-in are those the build found (one cache entry each).
notices_begin "$stage/Aerolocution" "$version"
for archive in $(cached 'AEROLOCUTION_ARCHIVE_[^:]*' | sort); do
  add_notice "${archive##*/}" "linked into lin_x64/Aerolocution.xpl" "$archive"
done
for file in "$bin"/*; do
  name=${file##*/}
  [ "$name" = Aerolocution.xpl ] || add_notice "$name" "in lin_x64" "$(path_of "$name")"
done
add_notice cmusphinx-en-us-5.2 "in data: the acoustic model; its license is its README there" \
  "$(cached AEROLOCUTION_ACOUSTIC_MODEL)/mdef"
add_notice full_dictionary.txt "in data: the pronunciation dictionary, from CMUdict" \
  "$(cached AEROLOCUTION_REFERENCE_DICTIONARY)"
add_notice espeak-ng-data "in data: the speech synthesizer's English data" "$(cached AEROLOCUTION_ESPEAK_DATA)/phontab"
notices_end

zip_file="$out/Aerolocution-$version-lin_x64.zip"
rm -f "$zip_file.tmp"
(cd "$stage" && zip -q -r -1 "$zip_file.tmp" Aerolocution)
mv "$zip_file.tmp" "$zip_file"
echo "$zip_file"
