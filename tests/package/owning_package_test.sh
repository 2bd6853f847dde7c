#!/bin/sh
# Which Debian package a packaged file came from decides the license the package carries for
# it: a file reached through a link or through /lib (where /lib is /usr/lib) has its package,
# and a path no package holds has none, never some package that merely matches the name.
# usage: owning_package_test.sh scripts/package_notices.sh
set -eu
. "$1"
failed=0
libc=$(readlink -f /lib/x86_64-linux-gnu/libc.so.6)
# path | the package that holds it, "-" for none
while IFS='|' read -r path expected; do
  got=$(owning_package "$path") || got=-
  [ "$got" = "$expected" ] || { echo "$path: '$got', not '$expected'"; failed=1; }
done <<END
/usr/share/common-licenses/GPL-3|base-files
/lib/x86_64-linux-gnu/libc.so.6|libc6
$libc|libc6
/usr/share/common-licenses/No-Such-License|-
/usr/share/common-licenses|-
|-
END
[ "$failed" = 0 ] && echo "owning packages OK"
exit "$failed"
