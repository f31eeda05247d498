#!/bin/sh
# Fetches the pinned artwork the puzzle generator draws from, from the npm
# registry: the emoji set and three one-colour icon sets (see CREDITS.md).
# Usage: tools/puzzlegen/fetch.sh [DIR]   (default: build/content-inputs)
# Re-running it gives the same tree; bump a version here on purpose only.
set -eu

TWEMOJI_SVG_VERSION=15.0.0        # npm: @twemoji/svg (graphics CC-BY 4.0)
MDI_VERSION=1.2.3                 # npm: @iconify-json/mdi (Material Design Icons, Apache-2.0)
GAME_ICONS_VERSION=1.2.4          # npm: @iconify-json/game-icons (CC-BY 3.0)
FLUENT_HC_VERSION=1.2.6           # npm: @iconify-json/fluent-emoji-high-contrast (MIT)

root=$(cd "$(dirname "$0")/../.." && pwd)
dir=${1:-$root/build/content-inputs}
mkdir -p "$dir"
cd "$dir"
# Written afresh, so inputs dropped from this list leave the tree too.
echo '{"name":"tumblegrid-content-inputs","private":true}' > package.json
npm install --silent --no-audit --no-fund --ignore-scripts --save-exact \
  "@twemoji/svg@$TWEMOJI_SVG_VERSION" \
  "@iconify-json/mdi@$MDI_VERSION" \
  "@iconify-json/game-icons@$GAME_ICONS_VERSION" \
  "@iconify-json/fluent-emoji-high-contrast@$FLUENT_HC_VERSION"
echo "$dir/node_modules"
