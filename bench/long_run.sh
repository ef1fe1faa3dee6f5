#!/usr/bin/env bash
# Wall time of a long headless run: one minute of play drawn in full, and one hour of play with
# --fast (every frame stepped, only the last drawn). Median of RUNS runs each, fresh data directory.
#   bench/long_run.sh [build dir, default build/release] [runs, default 3]
set -euo pipefail
BUILD=${1:-build/release}
RUNS=${2:-3}
TOWER="$BUILD/app/tower"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
run() {  # $1 frames, rest: extra options; prints seconds
    local dir
    dir=$(mktemp -d)
    local t0 t1
    t0=$(date +%s.%N)
    "$TOWER" --headless --frames "$1" --data-dir "$dir" --assets "$BUILD/assets" "${@:2}" >/dev/null 2>&1
    t1=$(date +%s.%N)
    rm -rf "$dir"
    echo "$t1 - $t0" | bc -l
}
full=$(for _ in $(seq "$RUNS"); do run 3600; done | median)
fast=$(for _ in $(seq "$RUNS"); do run 216000 --fast; done | median)
printf 'one minute drawn in full (3600 frames): %.2f s\n' "$full"
printf 'one hour with --fast (216000 frames):   %.2f s\n' "$fast"
printf 'an hour drawn in full would take about:  %.0f s\n' "$(echo "$full * 60" | bc -l)"
