#!/usr/bin/env bash
# Two game windows on one data folder, each solving a task, both quit: round after round the
# statistics file must hold every begun and solved task of both. The real program on an X
# server of its own (xvfb-run), played from the keyboard through the X server (xdotool).
#
# The task, a file given on the command line: set size 1, "BbaAAb" (numbers 1 0 / 1 0 / 1 0;
# 0-1 across the top row, 1-1 down the left column's lower cells, 0-0 beside it). The keys:
# an arrow shows the frame on the top row, Return lays 0-1; Down frames the middle row, Space
# turns the frame down the left column, Return lays 1-1; Right frames the last free pair,
# Return lays 0-0 and solves the task.
#
#   scripts/zwei-fenster.sh [ROUNDS, default 10] [BUILD_FOLDER, default build]
# Prints each round's begonnen / gelöst sums of the file; exits 1 when any count is missing.
# Then as many rounds in which both windows leave a game open (each a different stone laid)
# and quit: both games must be kept, one in letztes-spiel.txt, the other in letztes-spiel-2.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
runden="${1:-10}"
build="${2:-build}"
spiel="$PWD/$build/bin/tavelo-allein"
[ -x "$spiel" ] || { echo "no $spiel: build first" >&2; exit 2; }
for p in xvfb-run xdotool python3; do
  command -v "$p" >/dev/null || { echo "$p missing" >&2; exit 2; }
done

if [ -z "${ZWEI_FENSTER_DISPLAY:-}" ]; then
  export ZWEI_FENSTER_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
printf 'BbaAAb\r\n' > "$ordner/eins.tvl"
export XDG_DATA_HOME="$ordner/daten" XDG_CONFIG_HOME="$ordner/konfig" QT_QPA_PLATFORM=xcb

# The main window of process $1, once it is shown and has kept its id for a moment (the game
# may replace its first native window while it starts).
fenster() {
  local w="" vorher=""
  for _ in $(seq 100); do
    w="$(xdotool search --all --onlyvisible --pid "$1" --name '^Tavelo allein$' 2>/dev/null | head -1)" || true
    if [ -n "$w" ] && [ "$w" = "$vorher" ] && xwininfo -id "$w" 2>/dev/null | grep -q IsViewable; then
      echo "$w"
      return 0
    fi
    vorher="$w"
    sleep 0.2
  done
  return 1
}

# begonnen and gelöst summed over every row of the statistics file.
summen() {
  python3 - "$XDG_DATA_HOME" <<'PY'
import json, pathlib, sys
dateien = list(pathlib.Path(sys.argv[1]).rglob("statistik.json"))
e = json.loads(dateien[0].read_text())["eintraege"] if dateien else []
print(sum(x["begonnen"] for x in e), sum(x["geloest"] for x in e))
PY
}

fehlt=0
for runde in $(seq "$runden"); do
  "$spiel" "$ordner/eins.tvl" & a=$!
  "$spiel" "$ordner/eins.tvl" & b=$!
  wa="$(fenster $a)"; wb="$(fenster $b)"
  # Both have read the statistics before either counts.
  for w in "$wa" "$wb"; do
    xdotool windowfocus --sync "$w"
    xdotool key --delay 120 Right Return Down space Return Right Return
  done
  for w in "$wa" "$wb"; do
    xdotool windowfocus --sync "$w"
    xdotool key --delay 120 ctrl+q
  done
  wait $a $b
  read -r begonnen geloest < <(summen)
  echo "Runde $runde: begonnen $begonnen, gelöst $geloest (erwartet $((2 * runde)))"
  [ "$begonnen" -eq $((2 * runde)) ] && [ "$geloest" -eq $((2 * runde)) ] || fehlt=1
done
# The placement line of a kept game, or "-" when the file is missing.
stellung() {
  local f
  f="$(find "$XDG_DATA_HOME" -name "$1" | head -1)"
  [ -n "$f" ] && grep '^stellung ' "$f" || echo -
}

for runde in $(seq "$runden"); do
  find "$XDG_DATA_HOME" -name 'letztes-spiel*' -delete
  "$spiel" "$ordner/eins.tvl" & a=$!
  "$spiel" "$ordner/eins.tvl" & b=$!
  wa="$(fenster $a)"; wb="$(fenster $b)"
  xdotool windowfocus --sync "$wa"
  xdotool key --delay 120 Right Return
  xdotool windowfocus --sync "$wb"
  xdotool key --delay 120 Right Down space Return
  for w in "$wa" "$wb"; do
    xdotool windowfocus --sync "$w"
    xdotool key --delay 120 ctrl+q
  done
  wait $a $b
  eins="$(stellung letztes-spiel.txt)"; zwei="$(stellung letztes-spiel-2.txt)"
  echo "Runde $runde: offene Spiele gemerkt: ${eins#stellung } / ${zwei#stellung }"
  [ "$eins" != - ] && [ "$zwei" != - ] && [ "$eins" != "$zwei" ] || fehlt=1
done
exit $fehlt
