#!/bin/sh
# Regenerates the big pictures in assets/img/ from the scene code in this
# folder. The output depends only on the sources here and the solver, so a
# second run writes byte-identical files.
#   tools/bigpic/regen.sh            write assets/img/*.png
#   tools/bigpic/regen.sh --check    verify the shipped files: what the code
#                                    draws, every played piece fair, and the
#                                    puzzle figures printed
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build/bigpic-regen}
cmake -S "$root" -B "$build" -DTG_BENCH=OFF >/dev/null
cmake --build "$build" --target tg-bigpic -j2 >/dev/null
if [ "${1:-}" = "--check" ]; then
    exec "$build/tools/bigpic/tg-bigpic" --check "$root/assets/img"
fi
exec "$build/tools/bigpic/tg-bigpic" --out "$root/assets/img" "$@"
