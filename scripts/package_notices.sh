# Sourced by the packaging script: the notices every library and data set in the package asks
# for with a binary. Each came from a Debian package, whose copyright file is its license text
# and notices; the package gets that file, the common licenses it refers to, and a line in
# THIRD-PARTY.txt with the package's version and the source package to get the source from.
#   notices_begin FOLDER VERSION       start FOLDER/THIRD-PARTY.txt and FOLDER/licenses/
#   add_notice ITEM WHERE FILE         ITEM (as the package or the link names it), found WHERE
#                                      in the package, came from the system's FILE
#   notices_end                        copy the common licenses the texts refer to

notices_begin() {
  notice_folder=$1
  notice_list="$notice_folder/THIRD-PARTY.txt"
  mkdir -p "$notice_folder/licenses/common-licenses"
  cat >"$notice_list" <<END
Aerolocution $2 carries the libraries and data below, each under its own license. Each one's
license text and copyright notices are in licenses/, as the Debian package it was taken from
ships them (/usr/share/doc/PACKAGE/copyright); the licenses those texts refer to in
/usr/share/common-licenses/ are in licenses/common-licenses/. The source of each is Debian's
source package of the version named, as "apt-get source" fetches it.

END
}

# The Debian package that installed FILE, also where the file is reached through a link, or
# where /lib is /usr/lib and dpkg knows the file by the other name. Only files are asked for:
# dpkg-query takes an empty name or a folder as a pattern that many packages match.
owning_package() {
  notice_real=$(readlink -f "$1" || true)
  for notice_path in "$1" "/usr$1" "${1#/usr}" "$notice_real" "/usr$notice_real" "${notice_real#/usr}"; do
    [ -f "$notice_path" ] || continue
    notice_owner=$(dpkg-query -S "$notice_path" 2>/dev/null | grep -v '^diversion ' | sed -n '1s/[:,].*//p')
    [ -z "$notice_owner" ] || { echo "$notice_owner"; return 0; }
  done
  return 1
}

add_notice() {
  notice_package=$(owning_package "$3") ||
    { echo "package.sh: no Debian package holds $3 ($1): its license is unknown" >&2; exit 1; }
  notice_text="/usr/share/doc/$notice_package/copyright"
  [ -s "$notice_text" ] || { echo "package.sh: $notice_text is missing: no license text for $1" >&2; exit 1; }
  cp -L "$notice_text" "$notice_folder/licenses/$notice_package.txt"
  cat >>"$notice_list" <<END
$1, $2
  Debian package $notice_package $(dpkg-query -W -f '${Version}' "$notice_package")
  License and copyright: licenses/$notice_package.txt
  Source: apt-get source $(dpkg-query -W -f '${source:Package}=${source:Version}' "$notice_package")

END
}

# The common licenses a text names by path, or by a short name in a License field ("GPL-3+"
# is GPL-3): a few texts name a license without the path to its text, or the wrong path.
notices_end() {
  for notice_name in $(cat "$notice_folder"/licenses/*.txt | referenced_common_licenses); do
    cp "/usr/share/common-licenses/$notice_name" "$notice_folder/licenses/common-licenses/"
  done
}

# Reads license texts, prints the names of /usr/share/common-licenses/ files they refer to.
referenced_common_licenses() {
  notice_texts=$(cat)
  { printf '%s\n' "$notice_texts" | grep -o '/usr/share/common-licenses/[A-Za-z0-9.+_-]*' | sed 's,.*/,,; s/[.]*$//'
    printf '%s\n' "$notice_texts" | sed -n 's/^License:[[:space:]]*//p' | tr ' ,()' '\n'
  } | sed 's/+$//' | sort -u |
    while read -r notice_name; do
      [ -n "$notice_name" ] && [ -f "/usr/share/common-licenses/$notice_name" ] && echo "$notice_name"
    done
  return 0
}
