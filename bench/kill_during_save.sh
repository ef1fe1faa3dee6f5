#!/usr/bin/env bash
# Long run of the kill-during-save check: a child process saves a large tower (600 floors, 2400
# residents) over and over and is killed at random moments; after every kill the save file must
# hold the last finished save or the one being written, complete. Adds up the figures.
#   bench/kill_during_save.sh [rounds] [build dir]   (default 100 rounds of 40 kills, build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
ROUNDS=${1:-100}
BUILD=${2:-build/release}
cmake --build "$BUILD" -j 8 --target model_tests >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$(date +%s)
if ! "$BUILD/tests/model_tests" --gtest_filter='SaveKill.*' --gtest_repeat="$ROUNDS" \
    --gtest_break_on_failure >"$log" 2>&1; then
    grep -B2 -A12 'Failure' "$log" | head -60
    echo "kill_during_save: FAILED (see above)" >&2
    exit 1
fi
awk -v secs=$(( $(date +%s) - start )) '/^kill-during-save:/ {
        kills += $2; old += $4; new += $9; us += $(NF - 1); n++
    }
    END {
        printf "kill_during_save: %d kills in %d rounds, %d s: %d found the finished save, %d the save being written, 0 lost or incomplete; mean save %.1f ms\n",
            kills, n, secs, old, new, us / n / 1000
    }' "$log"
