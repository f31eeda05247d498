#!/usr/bin/env bash
# Paints the desktop icon into dist/icons/ with the game's hamster art.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build/release}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tg-icon -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
"$build/tools/icon/tg-icon" "$here/dist/icons"
