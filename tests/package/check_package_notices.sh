#!/bin/sh
# The package carries a notice for everything of others inside it: each archive the build
# links into the plug-in, each library beside it and each data set has an entry in
# THIRD-PARTY.txt with its Debian package's version, a license text that is in the zip, and
# the source package; every common license a text refers to is there too, and so is the
# acoustic model's own README.
# usage: check_package_notices.sh ZIP ARCHIVE...   (the archives' file names, libX.a)
set -eu
zip=$1
shift
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/aerolocution-notices.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" 'Aerolocution/THIRD-PARTY.txt' 'Aerolocution/licenses/*' \
  'Aerolocution/data/cmusphinx-en-us-5.2/README' -d "$unpacked" 2>/dev/null || true
top="$unpacked/Aerolocution"
failed=0
fail() { echo "$*"; failed=1; }

# Were the link's list lost, every archive would go unchecked.
[ $# -gt 0 ] || fail "no archives named: the list of the archives the build links came out empty"
[ -s "$top/THIRD-PARTY.txt" ] || fail "no Aerolocution/THIRD-PARTY.txt in the package"
[ -s "$top/data/cmusphinx-en-us-5.2/README" ] || fail "no README of the acoustic model in the package"
beside=$(zipinfo -1 "$zip" | sed -n 's,^Aerolocution/lin_x64/\([^/][^/]*\)$,\1,p' | grep -vxF Aerolocution.xpl || true)

# Each entry: "ITEM, where", then its package and version, license file and source lines.
for item in "$@" $beside cmusphinx-en-us-5.2 full_dictionary.txt espeak-ng-data; do
  entry=$(awk -v item="$item" 'index($0, item ", ") == 1 { found = 1 } found && $0 == "" { exit } found' \
    "$top/THIRD-PARTY.txt" 2>/dev/null || true)
  if [ -z "$entry" ]; then
    fail "THIRD-PARTY.txt has no entry for $item"
    continue
  fi
  printf '%s\n' "$entry" | grep -qE '^  Debian package [^ ]+ [0-9][^ ]*$' ||
    fail "the entry for $item names no package and version"
  printf '%s\n' "$entry" | grep -qE '^  Source: apt-get source [^ =]+=[0-9][^ ]*$' ||
    fail "the entry for $item names no source package and version"
  license=$(printf '%s\n' "$entry" | sed -n 's/^  License and copyright: //p')
  [ -n "$license" ] && [ -s "$top/$license" ] || fail "the license of $item, '$license', is not in the package"
done

# A text names a common license by its path or in a License field ("GPL-3+" needs GPL-3).
for text in "$top"/licenses/*.txt; do
  [ -f "$text" ] || continue
  names=$( (grep -o '/usr/share/common-licenses/[A-Za-z0-9.+_-]*[A-Za-z0-9]' "$text" | sed 's,.*/,,'
            sed -n 's/^License: *\([A-Za-z0-9.-]*\).*/\1/p' "$text") | sort -u)
  for name in $names; do
    [ -f "/usr/share/common-licenses/$name" ] || continue
    [ -s "$top/licenses/common-licenses/$name" ] ||
      fail "${text##*/} refers to the $name license, which is not in the package"
  done
done

[ "$failed" = 0 ] && echo "package notices OK"
exit "$failed"
