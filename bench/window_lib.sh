# Shared by the window benchmarks: a private X display and a work folder,
# both gone when the script ends. Source it, then start the game on "$display".
# XVFB_SCREEN sets the screen (default 1080x1920x24).
work="$(mktemp -d)"
trap 'kill ${game:-} ${peer:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 "${XVFB_SCREEN:-1080x1920x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
# The CPU ticks (user + system) a process has used so far; without an
# argument, the game's.
ticks() { awk '{print $14 + $15}' "/proc/${1:-$game}/stat"; }
# The nanoseconds a process's threads have run so far (the scheduler's own
# count, finer than ticks: a sweep's few tenths of a percent are 10 ms ticks;
# printed as a float, since mawk's %d stops at 2^31).
cpu_ns() { cat /proc/"${1:-$game}"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'; }
