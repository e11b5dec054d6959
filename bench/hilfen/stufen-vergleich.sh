#!/usr/bin/env bash
# stufen-vergleich.sh BUILD_BIN [K]: K tasks (60 unless told) per level and size 4..9 from
# Debian's sgt-dominosa (its --generate with the level letter t, b, h, e in the parameters,
# command line only), graded by bench-stufen through their task codes. Size 9 at level e takes
# the other program minutes; it is given up after 15 of them.
set -euo pipefail
bin=${1:?build/bin folder}
k=${2:-60}
peer=/usr/games/sgt-dominosa
[ -x "$peer" ] || { echo "$peer fehlt (Paket sgt-puzzles)" >&2; exit 2; }
for n in 4 5 6 7 8 9; do
    for d in t b h e; do
        timeout 900 "$peer" --generate "$k" "${n}d$d" 2>/dev/null | sed "s/^/$d /" || true
    done
done | "$bin/bench-stufen"
