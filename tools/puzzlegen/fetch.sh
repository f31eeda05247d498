#!/bin/sh
# Fetches the pinned inputs of the puzzle generator from the npm registry:
# the emoji artwork and the CLDR annotations that give the three titles.
# Usage: tools/puzzlegen/fetch.sh [DIR]   (default: build/content-inputs)
# Re-running it gives the same tree; bump a version here on purpose only.
set -eu

TWEMOJI_SVG_VERSION=15.0.0        # npm: @twemoji/svg (graphics CC-BY 4.0)
CLDR_ANNOTATIONS_VERSION=48.2.0   # npm: cldr-annotations-full (Unicode-3.0)
CLDR_DERIVED_VERSION=48.2.0       # npm: cldr-annotations-derived-full (Unicode-3.0)

root=$(cd "$(dirname "$0")/../.." && pwd)
dir=${1:-$root/build/content-inputs}
mkdir -p "$dir"
cd "$dir"
[ -f package.json ] || echo '{"name":"tumblegrid-content-inputs","private":true}' > package.json
npm install --silent --no-audit --no-fund --ignore-scripts --save-exact \
  "@twemoji/svg@$TWEMOJI_SVG_VERSION" \
  "cldr-annotations-full@$CLDR_ANNOTATIONS_VERSION" \
  "cldr-annotations-derived-full@$CLDR_DERIVED_VERSION"
echo "$dir/node_modules"
