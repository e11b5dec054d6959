#!/usr/bin/env bash
# Makes docs/screenshot.png: the game at its start size after a few moves, rendered off screen
# by the helper program tavelo-bildschirmfoto (built here if needed; no display required).
#
#   scripts/screenshot.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target tavelo-bildschirmfoto
mkdir -p docs
QT_QPA_PLATFORM=offscreen "$build/bin/tavelo-bildschirmfoto" docs/screenshot.png
echo "docs/screenshot.png written"
