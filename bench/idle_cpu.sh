#!/usr/bin/env bash
# Idle cost of the desktop window: starts the game in a real window under
# Xvfb and counts the CPU ticks (user + system, from /proc) it uses in 10
# seconds on the main screen, once its first animations have played (the
# hamsters keep their idle life there), and then on the mode screen, where
# nothing moves.
#   bench/idle_cpu.sh BINARY
set -euo pipefail
bin="$(readlink -f "$1")"
. "$(dirname "$0")/window_lib.sh"
hz="$(getconf CLK_TCK)"
measure() { # NAME
    local t0 t1
    t0="$(ticks)"
    sleep 10
    t1="$(ticks)"
    echo "idle window, 10 s on the $1: $((t1 - t0)) CPU ticks (of $hz per second)"
}
# No audio device: the music is off, as the measurement asks.
DISPLAY="$display" SDL_AUDIODRIVER=none XDG_DATA_HOME="$work" "$bin" --lang en --seed 1 2>"$work/err" &
game=$!
# Start-up, the cover and the hamsters' arrival are over well within 6 s.
sleep 6
measure "main screen"
# Then the mode screen, which is still.
if command -v xdotool >/dev/null; then
    win="$(DISPLAY="$display" xdotool search --sync --name Tumblegrid | head -1)"
    eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$win")"
    # startBtn sits at about (288, 335) of the 576 x 1024 stage.
    DISPLAY="$display" xdotool mousemove --window "$win" $((WIDTH * 288 / 576)) $((HEIGHT * 335 / 1024)) click 1
    sleep 2
    [ -n "${IDLE_SHOT:-}" ] && DISPLAY="$display" xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$IDLE_SHOT"
    measure "mode screen"
fi
