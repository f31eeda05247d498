#!/bin/sh
# Writes review sheets of the shipped content to build/contact-sheets/: one
# PNG per category (every puzzle as its bare answer and in colour, size by
# size, with its titles in all three languages) and one per big picture with
# its piece grid.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build/contact-sheet}
out=${OUT_DIR:-$root/build/contact-sheets}
cmake -S "$root" -B "$build" -DTG_BENCH=OFF >/dev/null
cmake --build "$build" --target tumblegrid-contact-sheet -j2 >/dev/null
tool="$build/tools/contact-sheet/tumblegrid-contact-sheet"
mkdir -p "$out"
"$tool" --xml "$root/assets/xml/picross.xml" --sheet "$root/assets/img/thema.png" --out "$out"
# File name and piece side of each big picture, as the game's table has them.
for entry in 80_01:10 80_02:10 80_03:10 80_04:20 90_01:10 90_02:10 90_03:15 90_04:15 \
             100_01:10 100_02:10 100_03:10 100_04:10 105_01:15 105_02:15 \
             120_01:10 120_02:10 120_03:15 120_04:15 120_05:20 120_06:20; do
    "$tool" --big "$root/assets/img/${entry%%:*}.png" --piece "${entry##*:}" --out "$out"
done
echo "review sheets in $out"
