# Shared by the drag scripts (source it after window_lib.sh): opens the game's
# 20x20 board in the real window and works out the drag circle on the screen.
# start_board20 STORE: starts bench-tools/game_window on "$display" and sets
# game (its pid), gameout (its output file), win, X, Y, WIDTH, HEIGHT, and cx, cy, r:
# a circle centred on the grid with a radius of a third of its side.
start_board20() {
    gameout="$work/out-$(basename "$1")"
    DISPLAY="$display" SDL_AUDIODRIVER=none "$tools/game_window" --script "$here/open20.txt" \
        --store "$1" >"$gameout" 2>"$work/err" &
    game=$!
    for _ in $(seq 100); do grep -q "^grid" "$gameout" && break; sleep 0.2; done
    local gx gy gw
    read -r _ gx gy gw _ < <(grep "^grid" "$gameout") || { cat "$work/err" >&2; exit 1; }
    win="$(DISPLAY="$display" xdotool search --sync --name Tumblegrid | head -1)"
    eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$win")"
    # The stage is letterboxed into the window.
    read -r cx cy r < <(awk -v W="$WIDTH" -v H="$HEIGHT" -v X="$X" -v Y="$Y" -v gx="$gx" -v gy="$gy" -v gw="$gw" 'BEGIN {
        s = W / 576; if (H / 1024 < s) s = H / 1024
        ox = int((W - 576 * s) / 2); oy = int((H - 1024 * s) / 2)
        printf "%d %d %d\n", X + ox + (gx + gw / 2) * s, Y + oy + (gy + gw / 2) * s, gw * s / 3 }')
}
