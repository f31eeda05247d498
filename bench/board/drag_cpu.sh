#!/usr/bin/env bash
# What a drag across a 20x20 board costs in the real desktop window, the
# game's CPU and the X server's, next to a peer nonogram measured the same way
# in the same run when Debian's sgt-puzzles is installed. Method: bench/board/DRAG.md.
#   [RUNS=N] bench/board/drag_cpu.sh BUILD_DIR [SECONDS_PER_RATE]
set -euo pipefail
build="$(readlink -f "$1")"
secs="${2:-10}"
tools="$build/bench-tools"
here="$(cd "$(dirname "$0")" && pwd)"
for t in game_window tg-pointer-sweep; do
    [ -x "$tools/$t" ] || { echo "drag_cpu.sh: build $tools/$t first" >&2; exit 2; }
done
# A 1100 px high screen gives the game its default window, 526 x 935 (scale 0.913).
XVFB_SCREEN=1280x1100x24
. "$here/../window_lib.sh"
. "$here/board20_lib.sh"
rates=(${RATES:-100 1000})
turn=3 # seconds per turn of the circle
hz=1000000000 # cpu_ns counts nanoseconds

# sweep NAME PID RATE CX CY R: one sweep, then a line of figures; sets $together.
sweep() {
    local name="$1" pid="$2" rate="$3" g0 x0 s0 g1 x1 s1
    g0="$(cpu_ns "$pid")"; x0="$(cpu_ns "$xvfb")"; s0="$(date +%s.%N)"
    DISPLAY="$display" "$tools/tg-pointer-sweep" "$4" "$5" "$6" "$rate" "$secs" "$turn" >/dev/null
    g1="$(cpu_ns "$pid")"; x1="$(cpu_ns "$xvfb")"; s1="$(date +%s.%N)"
    together="$(awk -v g="$((g1 - g0))" -v x="$((x1 - x0))" -v hz="$hz" -v a="$s0" -v b="$s1" \
        'BEGIN { printf "%.2f", 100 * (g + x) / hz / (b - a) }')"
    awk -v n="$name" -v r="$rate" -v g="$((g1 - g0))" -v x="$((x1 - x0))" -v hz="$hz" -v a="$s0" -v b="$s1" 'BEGIN {
        s = b - a; printf "%-10s %4d events/s: game %.2f%%, X server %.2f%%, together %.2f%% of one core (%.1f s)\n",
            n, r, 100 * g / hz / s, 100 * x / hz / s, 100 * (g + x) / hz / s, s }'
}

# ours RATE: one sweep of the game; sets $together.
ours() {
    start_board20 "$work/store-$1-$run"
    sleep 1
    sweep Tumblegrid "$game" "$1" "$cx" "$cy" "$r"
    kill -TERM "$game"
    wait "$game" || true
    game=""
    awk -v s="$secs" '/^window:/ { printf "%-10s      window: %d presents, about %.0f a second of the sweep, %.1f rectangles and %.0f pixels each\n", "", $4, $4 / s, $6 / $4, $8 / $4 }' "$gameout"
}

# theirs RATE: one sweep of the peer; sets $together.
theirs() {
    DISPLAY="$display" GDK_BACKEND=x11 "$peerbin" 20x20 >/dev/null 2>&1 &
    peer=$!
    win="$(DISPLAY="$display" xdotool search --sync --onlyvisible --pid "$peer" | tail -1)"
    sleep 1
    eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$win")"
    # The peer's grid, found in a screenshot of its window, under the same circle.
    read -r gx gy gw _ < <(DISPLAY="$display" xwd -id "$win" -silent | xwdtopnm 2>/dev/null | pnmtoplainpnm |
        awk -f "$here/peer_grid.awk")
    sweep sgt-pattern "$peer" "$1" "$((X + gx + gw / 2))" "$((Y + gy + gw / 2))" "$((gw / 3))"
    kill "$peer"
    wait "$peer" 2>/dev/null || true
    peer=""
}

peerbin="$(command -v sgt-pattern || true)"
[ -z "$peerbin" ] && [ -x /usr/games/sgt-pattern ] && peerbin=/usr/games/sgt-pattern
[ -z "$peerbin" ] && echo "peer: sgt-pattern is not installed (Debian package sgt-puzzles); no ratio"
# A shared machine's load moves both figures from one minute to the next:
# each run measures the game and then the peer at once, and the figure is
# the median of the runs' ratios.
runs="${RUNS:-1}"
declare -A ratios
for run in $(seq "$runs"); do
    for rate in "${rates[@]}"; do
        ours "$rate"
        a="$together"
        [ -z "$peerbin" ] && continue
        theirs "$rate"
        ratios[$rate]+="$(awk -v a="$a" -v b="$together" 'BEGIN { printf "%.3f ", a / b }')"
        awk -v r="$rate" -v a="$a" -v b="$together" \
            'BEGIN { printf "ratio at %4d events/s: game + X %.2f%% / peer + X %.2f%% = %.2f\n", r, a, b, a / b }'
    done
done
[ -z "$peerbin" ] && exit 0
if [ "$runs" -gt 1 ]; then
    for rate in "${rates[@]}"; do
        echo "${ratios[$rate]}" | tr ' ' '\n' | grep . | sort -n |
            awk -v r="$rate" '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                printf "median ratio at %4d events/s over %d runs: %.2f (from %.2f to %.2f)\n", r, NR, m, v[1], v[NR] }'
    done
fi
