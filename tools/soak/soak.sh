#!/usr/bin/env bash
# Reliability soak of the real program (not part of the test command).
#
#   tools/soak/soak.sh kills [N]        N kill -9 at random moments during scripted play (default 400),
#                                       checking the store after each kill
#   tools/soak/soak.sh random [MINUTES] random driver scripts under ASan+UBSan for MINUTES (default 30)
#
# Both first build the sanitizer program and the helper tg-soak in build/soak.
# TG_SOAK_GAME=path runs another build of the game instead (to compare builds).
# Work files go to a fresh $TMPDIR/tg-soak-* folder; what went wrong is kept there.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
build=build/soak
game="${TG_SOAK_GAME:-$build/tumblegrid}"
helper="$build/tg-soak"
assets="$root/assets"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
# The script's clock is the program's own: headless waits take no real time.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

build_soak() {
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTG_SANITIZE=ON -DTG_SOAK=ON -DTG_BENCH=OFF \
        >/dev/null || exit 1
    cmake --build "$build" -j "${JOBS:-4}" --target tumblegrid tg-soak >/dev/null || exit 1
}

work="$(mktemp -d "${TMPDIR:-/tmp}/tg-soak-XXXXXX")"
sanitizer_report() { grep -qE "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer" "$1"; }
# A number of seconds in [0, $1), to the millisecond.
random_seconds() { awk -v r="$RANDOM$RANDOM" -v d="$1" 'BEGIN { srand(r); printf "%.3f", rand() * d }'; }

kills() {
    local n="${1:-400}" store="$work/store" i pid verdict
    local mismatches=0 lost=0 other=0 midrun=0 reports=0 span=0 rise=0 pieces=0
    # How long one scripted play runs here, so the kills spread over all of it.
    "$helper" state "$store" "$assets" >"$work/before.json"
    "$helper" play "$work/before.json" "$assets" 1 >"$work/play.txt"
    local t0 t1
    t0=$(date +%s.%N)
    "$game" --headless --script "$work/play.txt" --store "$work/timing" --assets "$assets" --lang en >/dev/null 2>&1
    t1=$(date +%s.%N)
    span=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", (b - a) * 1.1 }')
    echo "kills: $n, each at a random moment of a ${span}s scripted play"
    for ((i = 1; i <= n; i++)); do
        # A fresh player every 40 kills, so the puzzles never run out.
        if (((i - 1) % 40 == 0)); then rm -rf "$store"; fi
        "$helper" state "$store" "$assets" >"$work/before.json"
        "$helper" play "$work/before.json" "$assets" "$i$RANDOM" >"$work/play.txt"
        "$game" --headless --script "$work/play.txt" --store "$store" --assets "$assets" --lang en --seed "$i" \
            >/dev/null 2>"$work/err.txt" &
        pid=$!
        sleep "$(random_seconds "$span")"
        if kill -9 "$pid" 2>/dev/null; then midrun=$((midrun + 1)); fi
        wait "$pid" 2>/dev/null
        if sanitizer_report "$work/err.txt"; then
            reports=$((reports + 1))
            cp "$work/err.txt" "$work/report-kill-$i.txt"
        fi
        "$helper" state "$store" "$assets" >"$work/after.json"
        verdict="$("$helper" check "$work/before.json" "$work/after.json" "$assets")"
        [[ "$verdict" =~ \"rise\":([0-9]+) ]] && rise=$((rise + BASH_REMATCH[1]))
        [[ "$verdict" =~ \"newPieces\":([0-9]+) ]] && pieces=$((pieces + BASH_REMATCH[1]))
        if [[ "$verdict" != *'"ok":true'* ]]; then
            [[ "$verdict" == *"the level rose by"* || "$verdict" == *"the level fell"* ]] && mismatches=$((mismatches + 1))
            [[ "$verdict" == *'"lostBoards":0'* ]] || lost=$((lost + 1))
            [[ "$verdict" == *"integrity"* || "$verdict" == *"was undone"* ]] && other=$((other + 1))
            mkdir -p "$work/kill-$i"
            cp -r "$store" "$work/before.json" "$work/after.json" "$work/play.txt" "$work/kill-$i/"
            echo "kill $i: $verdict"
        fi
        if ((i % 50 == 0)); then echo "  $i kills: $mismatches level mismatches, $lost with lost saved boards"; fi
    done
    echo "== $n kills ($midrun mid-run): $mismatches stores with the level out of step with the solves," \
        "$lost with lost saved boards, $other unreadable or with an undone solve, $reports sanitizer reports" \
        "(the level rose by $rise in all, $pieces of it by big-picture pieces)"
    echo "   work files: $work"
    ((mismatches + lost + other + reports == 0))
}

random_soak() {
    local minutes="${1:-30}" store="$work/rstore" runs=0 reports=0 rejected=0 odd=0 st seed
    local end=$((SECONDS + minutes * 60))
    echo "random soak: $minutes minutes of driver scripts under ASan+UBSan"
    while ((SECONDS < end)); do
        if ((runs % 25 == 0)); then rm -rf "$store"; fi
        seed="$runs$RANDOM"
        # Two runs of random input, then one of scripted play to move the store on.
        if ((runs % 3 == 2)); then
            "$helper" state "$store" "$assets" >"$work/rstate.json"
            "$helper" play "$work/rstate.json" "$assets" "$seed" >"$work/rscript.txt"
        else
            "$helper" random "$seed" 300 >"$work/rscript.txt"
        fi
        "$game" --headless --script "$work/rscript.txt" --store "$store" --assets "$assets" --lang en \
            --seed "$seed" >/dev/null 2>"$work/rerr.txt"
        st=$?
        runs=$((runs + 1))
        if sanitizer_report "$work/rerr.txt"; then
            reports=$((reports + 1))
            cp "$work/rscript.txt" "$work/report-$runs-script.txt"
            cp "$work/rerr.txt" "$work/report-$runs.txt"
            echo "run $runs: sanitizer report (kept as $work/report-$runs.txt)"
        elif ((st == 2)); then
            rejected=$((rejected + 1)) # a random tap moved the game where a later path is not showing
        elif ((st != 0)); then
            odd=$((odd + 1))
            cp "$work/rscript.txt" "$work/odd-$runs-script.txt"
            cp "$work/rerr.txt" "$work/odd-$runs.txt"
            echo "run $runs: exit status $st (kept as $work/odd-$runs.txt)"
        fi
    done
    echo "== $minutes minutes: $runs runs, $reports sanitizer reports, $odd other failures" \
        "($rejected scripts stopped at a path that was not showing)"
    echo "   work files: $work"
    ((reports + odd == 0))
}

case "${1:-}" in
kills)
    build_soak
    kills "${2:-400}"
    ;;
random)
    build_soak
    random_soak "${2:-30}"
    ;;
*)
    sed -n '2,11p' "$0" >&2
    exit 2
    ;;
esac
