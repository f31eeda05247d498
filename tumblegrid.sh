#!/usr/bin/env bash
# Tumblegrid's two commands (and a third for benchmarks):
#   ./tumblegrid.sh play    build a release and start the game
#   ./tumblegrid.sh test    build and run every test, plain and under ASan+UBSan
#   ./tumblegrid.sh bench   build and run the benchmarks
# Each installs the Debian packages listed in tools/apt-packages.txt that are missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 2)"

install_packages() {
    local missing=()
    while read -r pkg; do
        pkg="${pkg%%#*}"; pkg="${pkg//[[:space:]]/}"
        [ -z "$pkg" ] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < tools/apt-packages.txt
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() { # configure DIR [cmake args...]
    local dir="$1"; shift
    # A build folder keeps the generator and compilers it was made with: when
    # the test command picks others (say, once Ninja is installed), it starts afresh.
    local setup
    setup="$(printf '%s\n' "$@" | grep -E '^-G|^-DCMAKE_(C|CXX)_COMPILER=' || true)"
    if [ -f "$dir/CMakeCache.txt" ] && [ "$(cat "$dir/.tg-setup" 2>/dev/null)" != "$setup" ]; then
        rm -rf "$dir"
    fi
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    echo "$setup" >"$dir/.tg-setup"
}
build() { # build DIR [cmake args...]: everything, tests and benchmarks included
    configure "$@"
    cmake --build "$1" -j "$jobs"
}

case "${1:-}" in
play)
    install_packages
    configure build/release
    cmake --build build/release -j "$jobs" --target tumblegrid
    shift
    exec ./build/release/tumblegrid "$@"
    ;;
test)
    install_packages
    # Both test builds are unoptimised and compiled in unity batches: the
    # quickest to build on two cores, and the logic is the same. (A helper
    # in an anonymous namespace must therefore have a name of its own within
    # its library.) The sanitizer build keeps line tables for its reports.
    # Warnings fail the test builds, so none creep in.
    # Their tests share one precompiled header; they build with Ninja and
    # link with lld where those are installed. The sanitizer build compiles
    # with Clang, which instruments in half the time GCC takes; the plain one
    # stays with GCC, so both compilers' warnings count.
    unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=32 -DTG_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DTG_WERROR=ON -DTG_TEST_PCH=ON)
    command -v ninja >/dev/null && unity+=(-GNinja)
    command -v ld.lld >/dev/null && unity+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
    clang=()
    command -v clang++ >/dev/null && clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    build build/test "${unity[@]}" -DCMAKE_CXX_FLAGS_DEBUG="-O0"
    (cd build/test && ctest --output-on-failure -j "$jobs")
    build build/asan "${unity[@]}" "${clang[@]}" -DTG_SANITIZE=ON -DTG_TOOLS=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
    (cd build/asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
    ;;
bench)
    install_packages
    build build/release
    find build/release/bench -mindepth 2 -maxdepth 2 -type f -executable | sort | while read -r b; do
        echo "== $(basename "$b")"
        "$b" --benchmark_min_time=0.2 "${@:2}"
    done
    echo "== idle window"
    bench/idle_cpu.sh build/release/tumblegrid
    echo "== drag in the window, next to the peer (bench/board/DRAG.md)"
    bench/board/drag_cpu.sh build/release
    ;;
*)
    echo "usage: ./tumblegrid.sh play|test|bench" >&2
    exit 2
    ;;
esac
