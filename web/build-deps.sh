#!/usr/bin/env bash
# Builds SDL2, SDL2_image, FreeType, SDL2_ttf, SDL2_mixer and OpenSSL's libcrypto for WebAssembly
# from Debian's source packages into $1 (a prefix with lib/, include/ and CMake configs). Runs
# once: a finished prefix has a stamp naming this recipe and is left alone. Needs deb-src entries
# (tower.sh adds them) and emscripten.
set -euo pipefail
PREFIX=$(realpath -m "$1")
WORK=$(dirname "$PREFIX")
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
RECIPE=3  # raise when the set of libraries or their options change
STAMP="$PREFIX/.complete-$RECIPE"
[ -f "$STAMP" ] && exit 0

mkdir -p "$WORK/src" "$WORK/obj"
cd "$WORK/src"
# OpenSSL is pinned to the release's own version: the security suite's source answers 404 here.
PKGS=(libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer openssl=3.0.17-1~deb12u2)
for p in "${PKGS[@]}"; do
    ls "${p%%=*}"_*.dsc >/dev/null 2>&1 || apt-get source --download-only -qq "$p" 2>&1 | grep -v "unsandboxed" || true
done

unpack() {  # $1 package; prints the directory its orig tarball unpacks to
    local tarball top
    tarball=$(ls "$1"_*.orig.tar.* | grep -v '\.asc$' | grep -v -- '-ft2' | head -1)
    top=$(tar tf "$tarball" 2>/dev/null | head -1 | cut -d/ -f1 || true)
    [ -d "$top" ] || tar xf "$tarball"
    [ -d "$top" ] || { echo "build-deps: $tarball did not unpack" >&2; exit 1; }
    echo "$top"
}
SDL=$(unpack libsdl2)
IMAGE=$(unpack libsdl2-image)
FREETYPE=$(unpack freetype)
TTF=$(unpack libsdl2-ttf)
MIXER=$(unpack libsdl2-mixer)
OPENSSL=$(unpack openssl)

build() {  # $1 source directory, rest: cmake options
    local src=$1; shift
    local obj="$WORK/obj/$(basename "$src")"
    echo "build-deps: $(basename "$src")"
    emcmake cmake -S "$WORK/src/$src" -B "$obj" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$obj.log" 2>&1 ||
        { tail -30 "$obj.log" >&2; exit 1; }
    cmake --build "$obj" -j "$JOBS" >>"$obj.log" 2>&1 && cmake --install "$obj" >>"$obj.log" 2>&1 ||
        { tail -30 "$obj.log" >&2; exit 1; }
}
mkdir -p "$WORK/obj"

build "$SDL" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
# Pictures are PNG only, read by the bundled stb_image.
build "$IMAGE" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build "$FREETYPE" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
build "$TTF" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
# Sounds are WAV, the tune Ogg Vorbis (read by the bundled stb_vorbis).
build "$MIXER" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
# libcrypto alone (the install id's hash), without threads, sockets or a random seed source.
echo "build-deps: $OPENSSL (libcrypto)"
(
    cd "$WORK/src/$OPENSSL"
    ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-afalgeng no-ui-console \
        no-tests no-sock no-async --with-rand-seed=none CC=emcc AR=emar RANLIB=emranlib
    make -j "$JOBS" build_generated
    make -j "$JOBS" libcrypto.a
) >"$WORK/obj/$OPENSSL.log" 2>&1 || { tail -30 "$WORK/obj/$OPENSSL.log" >&2; exit 1; }
mkdir -p "$PREFIX/lib" "$PREFIX/include"
cp "$WORK/src/$OPENSSL/libcrypto.a" "$PREFIX/lib/"
cp -r "$WORK/src/$OPENSSL/include/openssl" "$PREFIX/include/"

# JSON is header-only: the system copy, placed in the prefix so the web tree sees no host headers.
mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
cp -r /usr/include/nlohmann "$PREFIX/include/"
cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
touch "$STAMP"
