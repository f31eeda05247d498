#!/usr/bin/env bash
# Writes CREDITS.md from assets/credits.json (the data the game's credits page reads).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build/release}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tg-credits -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
"$build/tools/credits/tg-credits" "$here/assets/credits.json" "$here/CREDITS.md"
