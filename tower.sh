#!/usr/bin/env bash
# One entry point for a fresh machine:
#   ./tower.sh test   install what is missing, build, run every test, then again under ASan/UBSan
#   ./tower.sh play   install what is missing, build, start the game (extra args go to the game)
#   ./tower.sh build  install what is missing and build the release tree only
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(cmake g++ make pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-noto-cjk fonts-open-sans fonts-comic-neue fonts-bebas-neue fonts-lobster sox)

JOBS=$(nproc 2>/dev/null || echo 2)

ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "tower.sh: these Debian packages are missing:" >&2
        echo "  ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "tower.sh: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {  # $1 build dir, rest: extra cmake args
    local dir=$1; shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

run_tests() {  # $1 build dir
    ctest --test-dir "$1" -j "$JOBS" --output-on-failure --timeout 600
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
    test)
        ensure_packages
        configure_and_build "$ROOT/build/release"
        run_tests "$ROOT/build/release"
        configure_and_build "$ROOT/build/sanitize" -DTOWER_SANITIZE=ON -DTOWER_BENCH=OFF
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            run_tests "$ROOT/build/sanitize"
        echo "tower.sh: all tests passed (plain and sanitized)"
        ;;
    play)
        ensure_packages
        configure_and_build "$ROOT/build/release"
        exec "$ROOT/build/release/app/tower" --assets "$ROOT/build/release/assets" "$@"
        ;;
    build)
        ensure_packages
        configure_and_build "$ROOT/build/release"
        ;;
    *)
        echo "usage: ./tower.sh test | play [game options] | build" >&2
        exit 2
        ;;
esac
