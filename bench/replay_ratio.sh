#!/bin/sh
# Instructions of one tower frame against the cheapest drawing of the same pixels (bench_replay),
# counted by callgrind, which does not depend on the machine's load.
#   bench/replay_ratio.sh build/release/bench/bench_replay
set -eu
bin=${1:-build/release/bench/bench_replay}
per_frame() {  # filter, function
    out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect="*$2*" \
        "$bin" --benchmark_filter="$1" --benchmark_min_time=0.2 2>&1)
    ir=$(printf '%s\n' "$out" | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
    n=$(printf '%s\n' "$out" | sed -n "s/.*frames: game \([0-9]*\), replay \([0-9]*\).*/\1 \2/p")
    case $1 in Game) n=${n% *} ;; *) n=${n#* } ;; esac
    echo $((ir / n))
}
game=$(per_frame Game benchGameFrame)
cheap=$(per_frame Cheapest benchReplayFrame)
echo "game frame $game instructions, cheapest drawing $cheap, ratio $(echo "scale=2; $game / $cheap" | bc)"
