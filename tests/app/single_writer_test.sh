#!/usr/bin/env bash
# One game per data folder, with real processes: a second start on a folder in use writes nothing
# and ends with status 3 saying the tower is already open; a killed game leaves no stale lock.
# usage: single_writer_test.sh <tower binary> <asset dir>
set -u
tower=$1
assets=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# A folder whose lock another process holds: the second start touches nothing in it.
mkdir -p "$work/held"
exec 9>"$work/held/.lock"
flock -n 9 || fail "the test cannot take the lock itself"
before=$(ls -A "$work/held")
err=$("$tower" --headless --frames 30 --data-dir "$work/held" --assets "$assets" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 3 ] || fail "a start on a locked folder exits $status, not 3"
case "$err" in *"already open"*"$work/held"*) ;; *) fail "a locked folder says '$err'" ;; esac
after=$(ls -A "$work/held")
[ "$before" = "$after" ] || fail "a refused start changed the folder: '$before' -> '$after'"
exec 9>&-

# Two real games on one folder: the first plays on, the second is refused; the first's files
# are not touched by the second.
mkdir -p "$work/data"
"$tower" --headless --data-dir "$work/data" --assets "$assets" >/dev/null 2>&1 &
first=$!
pids+=($first)
for _ in $(seq 100); do [ -e "$work/data/settings.json" ] && break; sleep 0.1; done
err=$("$tower" --headless --frames 30 --data-dir "$work/data" --assets "$assets" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 3 ] || fail "a second game exits $status, not 3"
case "$err" in *"already open"*) ;; *) fail "a second game says '$err'" ;; esac
kill -0 "$first" 2>/dev/null || fail "the first game stopped"
# Nor may a bot play on a folder in use.
"$tower" --bot --hours 0.01 --data-dir "$work/data" --assets "$assets" >/dev/null 2>&1
status=$?
[ "$status" -eq 3 ] || fail "a bot on a folder in use exits $status, not 3"

# The first game killed: the kernel dropped its lock, so the next start plays.
kill -9 "$first"
wait "$first" 2>/dev/null
"$tower" --headless --frames 30 --data-dir "$work/data" --assets "$assets" >/dev/null 2>&1
status=$?
[ "$status" -eq 0 ] || fail "a start after a killed game exits $status (a stale lock?)"

exit $failed
