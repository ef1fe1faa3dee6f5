#!/usr/bin/env bash
# The Debian package as a player gets it: built with CPack, unpacked into a throwaway root, its
# menu entry and metadata validated, its dependencies declared rather than bundled, and the
# installed program started headless from a folder outside the source and build trees, once where
# it was unpacked and once after its whole tree was moved to another prefix.
# usage: package_test.sh <build dir> <application id>
set -u
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

for tool in cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev desktop-file-validate:desktop-file-utils \
    appstreamcli:appstream; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:}; ./tower.sh installs it)" >&2; exit 1; }
done

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
deb=$(find "$work/cpack" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb" >&2; exit 1; }
dpkg-deb -x "$deb" "$work/root" || { echo "FAIL: dpkg-deb cannot unpack $deb" >&2; exit 1; }
usr=$work/root/usr

# The standard tree.
for f in bin/tower share/tower/fonts.json share/tower/allui.png share/tower/allui.json share/tower/male.txt \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/tower.6.gz; do
    [ -s "$usr/$f" ] || fail "the package has no $f"
done
for n in 16 22 24 32 48 64 128 256 512; do
    png=$usr/share/icons/hicolor/${n}x${n}/apps/$id.png
    if [ ! -s "$png" ]; then
        fail "the package has no ${n}x${n} icon"
        continue
    fi
    # Width and height from the PNG header, big-endian at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
    [ "$w $h" = "$n $n" ] || fail "the ${n}x${n} icon is ${w}x${h}"
done

# Menu entry and metadata, as the desktop and the software centres read them.
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate refuses the entry"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "appstreamcli refuses the metadata"; }
gzip -t "$usr/share/man/man6/tower.6.gz" || fail "the man page is not a gzip file"

# Libraries and fonts are dependencies, not passengers.
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libssl3 fonts-dejavu-core \
    fonts-noto-cjk; do
    case ", $depends," in *", $p"[\ ,]*) ;; *) fail "the package does not depend on $p ($depends)" ;; esac
done
if dpkg-deb -c "$deb" | grep -E '\.so(\.[0-9]+)*$|\.(ttf|otf|ttc)$'; then fail "the package carries libraries or fonts"; fi

# The installed program, started from elsewhere: it finds its data beside itself.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere" || exit 1
start() {  # $1 prefix
    local help
    help=$("$1/bin/tower" --help)
    case "$help" in
        *"read from $1/share/tower unless"*) ;;
        *) fail "the program under $1 does not read its data from $1/share/tower: ${help##*$'\n'}" ;;
    esac
    rm -f first.png
    if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$1/bin/tower" --headless --frames 10 \
        --data-dir "$work/data" --screenshot first.png >out.log 2>err.log; then
        cat err.log >&2
        fail "the program under $1 does not run"
    fi
    [ -s first.png ] || fail "the program under $1 drew no first frame"
    if [ -s err.log ]; then
        cat err.log >&2
        fail "the program under $1 complains on start-up"
    fi
}
start "$usr"
mv "$usr" "$work/relocated"
start "$work/relocated"

exit $failed
