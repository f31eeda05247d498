#!/usr/bin/env bash
# What a mouse drag across a 20x20 board costs in the real desktop window:
# starts board_window under Xvfb, holds the button down on row 10 and sweeps
# the pointer back and forth along the row at about 1000 motion events a
# second for 10 s, and counts the window's CPU ticks (user + system) meanwhile.
#   bench/board/drag_cpu.sh BOARD_WINDOW_BINARY
set -euo pipefail
bin="$(readlink -f "$1")"
. "$(dirname "$0")/../window_lib.sh"
DISPLAY="$display" SDL_AUDIODRIVER=none "$bin" 2>"$work/err" &
game=$!
sleep 3
win="$(DISPLAY="$display" xdotool search --sync --name Tumblegrid | head -1)"
eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$win")"
# The stage is letterboxed into the window: work out the scale and offset.
scale="$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 576; if (h / 1024 < s) s = h / 1024; print s }')"
ox="$(awk -v w="$WIDTH" -v s="$scale" 'BEGIN { printf "%d", (w - 576 * s) / 2 }')"
oy="$(awk -v h="$HEIGHT" -v s="$scale" 'BEGIN { printf "%d", (h - 1024 * s) / 2 }')"
px() { awk -v v="$1" -v s="$scale" -v o="$2" 'BEGIN { printf "%d", o + v * s }'; }
# Row 10 of a 20x20 board: cells are 24 px from (90, 310).
y="$(px $((310 + 10 * 24 + 12)) "$oy")"
x0="$(px $((90 + 12)) "$ox")"
x1="$(px $((90 + 19 * 24 + 8)) "$ox")"
# One script for xdotool: press, sweep 10 000 moves with 1 ms pauses, release.
{
    echo "mousemove --window $win $x0 $y"
    echo "mousedown 1"
    x="$x0"; step=1
    for ((i = 0; i < 10000; i++)); do
        x=$((x + step))
        if ((x >= x1 || x <= x0)); then step=$((-step)); fi
        echo "mousemove --window $win $x $y"
        echo "sleep 0.001"
    done
    echo "mouseup 1"
} >"$work/drag.xdo"
t0="$(ticks)"; s0="$(date +%s.%N)"
DISPLAY="$display" xdotool "$work/drag.xdo"
t1="$(ticks)"; s1="$(date +%s.%N)"
hz="$(getconf CLK_TCK)"
awk -v t="$((t1 - t0))" -v hz="$hz" -v a="$s0" -v b="$s1" 'BEGIN {
    secs = b - a; printf "drag across a 20x20 board: %d CPU ticks in %.1f s (%.1f%% of one core, ~%d moves/s)\n",
        t, secs, 100 * t / hz / secs, 10000 / secs }'
