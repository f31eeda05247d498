# Shared by the window benchmarks: a private X display and a work folder,
# both gone when the script ends. Source it, then start the game on "$display".
work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
# The CPU ticks (user + system) the game has used so far.
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
