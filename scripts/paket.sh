#!/usr/bin/env bash
# scripts/paket.sh [ORDNER]
# Builds the Debian packages with `dpkg-buildpackage -us -uc -b` from a copy of this checkout's
# files (tracked and new ones, as they are now; no build folder) in ORDNER, by default
# build-paket/ in the checkout, and checks them with lintian. dpkg-buildpackage writes its
# products beside the source tree it builds, so they land in ORDNER too and nothing is written
# outside it; ORDNER is emptied first. Fails on a lintian error or warning; the remaining
# pedantic and informational tags are listed.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
ordner=${1:-$quelle/build-paket}
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)
# ORDNER is emptied: never the checkout or a folder around it.
case $quelle/ in
"$ordner"/*) echo "paket.sh: $ordner enthält den Quellbaum" >&2; exit 2 ;;
esac

name=$(sed -n '1s/^\([^ ]*\) .*/\1/p' "$quelle/debian/changelog")
version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$quelle/debian/changelog")
baum=$ordner/$name-$version
rm -rf "${ordner:?}"/* && mkdir -p "$baum"

# The files git knows (less those deleted in the work tree), and new ones it does not ignore.
git -C "$quelle" ls-files -z --cached --others --exclude-standard |
    (cd "$quelle" && while IFS= read -r -d '' d; do [ -e "$d" ] && printf '%s\0' "$d"; done) |
    tar -C "$quelle" --null -T - -cf - | tar -C "$baum" -xf -

echo "== dpkg-buildpackage in $baum"
(cd "$baum" && dpkg-buildpackage -us -uc -b -Jauto) >"$ordner/bau.log" 2>&1 ||
    { tail -n 60 "$ordner/bau.log" >&2; echo "paket.sh: dpkg-buildpackage schlug fehl ($ordner/bau.log)" >&2; exit 1; }
ls "$ordner"/*.deb

# The .changes names both packages, so lintian checks each of them as well. --info explains
# every tag it shows, --display-info shows the informational ones too.
echo "== lintian --pedantic --info --display-info"
lintian --pedantic --info --display-info --fail-on error,warning "$ordner"/*.changes |
    tee "$ordner/lintian.log"
