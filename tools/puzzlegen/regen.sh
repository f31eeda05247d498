#!/bin/sh
# Regenerates the small-puzzle catalogue and the puzzle sheet:
#   assets/xml/picross.xml, assets/img/thema.png
# from the hand-drawn puzzles (hand.txt), the picks and their titles (picks.txt)
# and the pinned npm inputs fetched by fetch.sh. Deterministic: a second run
# writes byte-identical files. A report of every puzzle and every dropped
# pick goes to $BUILD_DIR/puzzlegen-report.txt.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build/content-regen}
inputs=${INPUTS_DIR:-$root/build/content-inputs}
npm_modules=$("$root/tools/puzzlegen/fetch.sh" "$inputs" | tail -n 1)
cmake -S "$root" -B "$build" -DTG_BENCH=OFF >/dev/null
cmake --build "$build" --target tumblegrid-puzzlegen -j2 >/dev/null
mkdir -p "$root/assets/xml" "$root/assets/img"
exec "$build/tools/puzzlegen/tumblegrid-puzzlegen" \
  --npm "$npm_modules" \
  --picks "$root/tools/puzzlegen/picks.txt" \
  --hand "$root/tools/puzzlegen/hand.txt" \
  --xml "$root/assets/xml/picross.xml" \
  --sheet "$root/assets/img/thema.png" \
  --report "$build/puzzlegen-report.txt" "$@"
