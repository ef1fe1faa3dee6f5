#!/usr/bin/env bash
# The desktop shell's arguments and start-up messages, run against the real binary.
# usage: shell_test.sh <tower binary> <asset dir>
set -u
tower=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# Refused arguments: exit status 2 and a message naming the option.
while IFS='|' read -r args says; do
    # shellcheck disable=SC2086
    err=$("$tower" --headless --frames 1 --data-dir "$work/data" $args 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "'$args' exits $status, not 2"
    case "$err" in *"$says"*) ;; *) fail "'$args' says '$err', not '$says'" ;; esac
done <<'CASES'
--scale nan|--scale wants a number
--scale=inf|--scale wants a number
--scale -nan|--scale wants a number
--frames nan|--frames wants a whole number
--frames=inf|--frames wants a whole number
--data-dir=|--data-dir needs a value, not an empty one
--assets=|--assets needs a value, not an empty one
--screenshot=|--screenshot needs a value, not an empty one
CASES
[ ! -e "$work/data/gameWorld.dat" ] || fail "a refused start wrote a save"

# An empty asset folder: one line on the terminal naming the folder and the fix, no warning per
# picture, and the game still runs its frames.
mkdir -p "$work/empty"
err=$("$tower" --headless --frames 3 --data-dir "$work/data" --assets "$work/empty" \
    --screenshot "$work/shot.png" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 0 ] || fail "an empty asset folder exits $status"
lines=$(printf '%s\n' "$err" | grep -c .)
[ "$lines" -eq 1 ] || fail "an empty asset folder prints $lines lines: $err"
case "$err" in *"missing from $work/empty"*"./tower.sh build"*) ;; *) fail "missing pictures: '$err'" ;; esac
[ -s "$work/shot.png" ] || fail "no screenshot without pictures"

# The generated assets: nothing to say.
err=$("$tower" --headless --frames 3 --data-dir "$work/data2" --assets "$assets" 2>&1 >/dev/null)
[ -z "$err" ] || fail "a clean start printed: $err"

exit $failed
