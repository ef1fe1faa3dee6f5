#!/usr/bin/env bash
# One entry point for a fresh machine:
#   ./tower.sh test   install what is missing, build, run every test, then again under ASan/UBSan
#   ./tower.sh play   install what is missing, build, start the game (extra args go to the game)
#   ./tower.sh build  install what is missing and build the release tree only
#   ./tower.sh package  build the release tree and the Debian package build/package/tower_<version>_<arch>.deb
#   ./tower.sh web [PORT]  build the game for the browser and serve it on 127.0.0.1
#   ./tower.sh webtest     build the browser game and run its tests in headless Chromium
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(cmake g++ make pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
    nlohmann-json3-dev libpng-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-noto-cjk fonts-open-sans fonts-comic-neue fonts-bebas-neue fonts-lobster sox
    gettext dpkg-dev desktop-file-utils appstream)

# The browser build: the compiler, the module its optimizer needs, fontTools to cut the CJK font
# down, brotli to compress the published files, and Chromium for the tests. fontTools accepts
# munkres in place of scipy, which alone would bring numpy, pythran and the boost headers.
WEB_PACKAGES=(emscripten node-acorn python3 python3-fonttools python3-munkres python3-brotli xz-utils)
WEB_TEST_PACKAGES=(chromium)

JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

ensure_packages() {  # names of Debian packages (default: PACKAGES)
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
    local missing=()
    for p in "${wanted[@]}"; do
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

# SDL and its libraries for the browser are built from Debian's source packages, which apt only
# fetches with deb-src entries: a copy of the binary entries is added once.
ensure_deb_src() {
    if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "tower.sh: apt has no deb-src entries; add them (a copy of your deb entries) and run apt-get update" >&2
        exit 1
    fi
    local src=/etc/apt/sources.list.d/debian.sources
    [ -f "$src" ] || { echo "tower.sh: $src not found; add deb-src entries by hand" >&2; exit 1; }
    sed 's/^Types: deb$/Types: deb-src/' "$src" >/etc/apt/sources.list.d/tower-deb-src.sources
    apt-get update -qq
}

web_build() {
    ensure_packages
    ensure_packages "${WEB_PACKAGES[@]}"
    command -v node >/dev/null || ensure_packages nodejs
    # Debian's JavaScript modules (acorn) for emscripten's optimizer, whichever node runs it.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$ROOT/build/release" -j "$JOBS" --target assets
    ensure_deb_src
    JOBS=$JOBS "$ROOT/web/build-deps.sh" "$ROOT/build/web-deps/prefix"  # once; then it returns at once
    local prefix="$ROOT/build/web-deps/prefix"
    emcmake cmake -S "$ROOT" -B "$ROOT/build/web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DTOWER_WEB_ASSETS="$ROOT/build/release/assets" >/dev/null
    cmake --build "$ROOT/build/web" -j "$JOBS"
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
    package)
        ensure_packages
        configure_and_build "$ROOT/build/release"
        rm -f "$ROOT"/build/package/*.deb
        if ! cpack --config "$ROOT/build/release/CPackConfig.cmake" -B "$ROOT/build/package" \
            >"$ROOT/build/package.log" 2>&1; then
            cat "$ROOT/build/package.log" >&2
            exit 1
        fi
        for deb in "$ROOT"/build/package/*.deb; do
            echo "tower.sh: built $deb"
            echo "  install it with: sudo apt install $deb"
        done
        ;;
    web)
        web_build
        exec python3 "$ROOT/web/serve.py" "$ROOT/build/web/site" --port "${1:-0}"
        ;;
    webtest)
        web_build
        ensure_packages "${WEB_TEST_PACKAGES[@]}"
        command -v npm >/dev/null || ensure_packages npm
        cmake --build "$ROOT/build/release" -j "$JOBS" --target tower  # the desktop reference frame
        (cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --silent)
        TOWER_WEB_DIR="$ROOT/build/web/site" TOWER_WEB_BUILD="$ROOT/build/web/web" TOWER_DESKTOP="$ROOT/build/release/app/tower" \
            TOWER_ASSETS="$ROOT/build/release/assets" node --test "$ROOT/tests/web/"
        ;;
    *)
        echo "usage: ./tower.sh test | play [game options] | build | package | web [port] | webtest" >&2
        exit 2
        ;;
esac
