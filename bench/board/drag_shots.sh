#!/usr/bin/env bash
# Screenshots of the real window in the middle of a drag on a 20x20 board, at
# three window sizes (screens 700, 1100 and 1920 pixels high give windows at
# scales 0.58, 0.913 and 1.59), for checking by eye that repaints leave no seams.
#   bench/board/drag_shots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build="$(readlink -f "$1")"
out="$(mkdir -p "$2" && readlink -f "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
tools="$build/bench-tools"
for screen in 1000x700 1280x1100 1280x1920; do
    (
        XVFB_SCREEN="${screen}x24"
        . "$here/../window_lib.sh"
        . "$here/board20_lib.sh"
        start_board20 "$work/store"
        sleep 1
        # Two turns and a half round the circle, then the picture, the button still held.
        DISPLAY="$display" "$tools/tg-pointer-sweep" "$cx" "$cy" "$r" 300 8.5 3 >/dev/null &
        sweep=$!
        sleep 7.5
        DISPLAY="$display" xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$X" -top "$Y" -width "$WIDTH" -height "$HEIGHT" |
            pnmtopng >"$out/drag-${WIDTH}x${HEIGHT}.png"
        wait "$sweep"
        echo "$out/drag-${WIDTH}x${HEIGHT}.png"
    )
done
