#!/bin/sh
# The tall tower against the short one as whole games (bench_tall_game), pinned to two CPUs so
# that the paired halves run alike:
#   300 frames drawn, 1000 floors / 10 floors of the same fill;
#   --fast for an hour of play (216 000 frames), a 1000-floor save / a fresh tower.
#   bench/tall_game.sh [build/release/bench/bench_tall_game] [cpus, default 10,11]
set -eu
bin=${1:-build/release/bench/bench_tall_game}
cpus=${2:-10,11}
taskset -c "$cpus" "$bin" --benchmark_counters_tabular=true
