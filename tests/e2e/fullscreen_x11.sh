#!/usr/bin/env bash
# F11 in the real window on a bare X server (no window manager): full screen
# covers the screen and the stage is drawn for it, F11 again gives the window
# back its place and size, and the next start finds them in the config folder.
#   fullscreen_x11.sh GAME_BINARY      (exit 0 when all holds, 77 without Xvfb)
set -euo pipefail
game="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwd >/dev/null || exit 77
work="$(mktemp -d)"
display=":$((200 + RANDOM % 300))"
g="" x=""
trap 'kill $g $x 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb "$display" -screen 0 1280x1100x24 -nolisten tcp >/dev/null 2>&1 &
x=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY="$display"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" "$game" --store "$work/store" --lang en 2>"$work/err" &
g=$!
fail() { echo "fullscreen_x11: $*" >&2; exit 1; }
win="$(timeout 10 xdotool search --sync --name Tumblegrid | head -1)" || fail "no window: $(cat "$work/err")"
size() { xdotool getwindowgeometry --shell "$win" | awk -F= '/WIDTH|HEIGHT/ { printf "%s%s", s, $2; s = "x" }'; }
# The colour of one screen pixel, as "R G B".
pixel() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$1" -top "$2" -width 1 -height 1 | pnmtoplainpnm | tail -1 | xargs; }
sleep 1
[ "$(size)" = 526x935 ] || fail "the window opens at $(size), not 526x935"
xdotool key --window "$win" F11
sleep 0.7
[ "$(size)" = 1280x1100 ] || fail "full screen is $(size), not the screen's 1280x1100"
# The stage is letterboxed across the whole screen: the bar at the left is drawn.
[ "$(pixel 5 550)" = "51 40 33" ] || fail "the left edge of the screen shows $(pixel 5 550), not the letterbox"
xdotool key --window "$win" F11
sleep 0.7
[ "$(size)" = 526x935 ] || fail "back from full screen at $(size), not 526x935"
kill -TERM "$g"
wait "$g" || fail "the game did not end cleanly: $(cat "$work/err")"
g=""
grep -qx "width=526" "$work/config/tumblegrid/window.ini" && grep -qx "fullscreen=0" "$work/config/tumblegrid/window.ini" ||
    fail "window.ini: $(cat "$work/config/tumblegrid/window.ini" 2>&1)"
