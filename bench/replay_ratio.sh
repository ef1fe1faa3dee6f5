#!/bin/sh
# Instructions of one tower frame against the cheapest drawing of the same pixels (bench_replay),
# counted by callgrind, which does not depend on the machine's load: the replay with SDL's blits,
# and the replay through the engine's own screen blits.
#   bench/replay_ratio.sh build/release/bench/bench_replay
set -eu
bin=${1:-build/release/bench/bench_replay}
per_frame() {  # filter, function, which count of "frames: game G, replay R, own O"
    which=$3
    out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect="*$2*" \
        "$bin" --benchmark_filter="$1" --benchmark_min_time=0.2 2>&1)
    ir=$(printf '%s\n' "$out" | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
    n=$(printf '%s\n' "$out" | sed -n "s/.*frames: game \([0-9]*\), replay \([0-9]*\), own \([0-9]*\).*/\1 \2 \3/p")
    set -- $n
    case $which in game) n=$1 ;; replay) n=$2 ;; *) n=$3 ;; esac
    echo $((ir / n))
}
game=$(per_frame Game benchGameFrame game)
cheap=$(per_frame 'CheapestDraw/' benchReplayFrame replay)
own=$(per_frame CheapestDrawOwnBlits benchOwnFrame own)
echo "game frame $game instructions, cheapest drawing $cheap, ratio $(echo "scale=2; $game / $cheap" | bc)"
echo "cheapest drawing through the engine's own blits $own, ratio $(echo "scale=2; $game / $own" | bc)"
