#!/usr/bin/env bash
# Builds the save-loader fuzz target with clang and runs it on a copy of the seed corpus.
#   fuzz/run.sh [seconds]   (default 600); extra libFuzzer flags via FUZZ_FLAGS
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD="$ROOT/build/fuzz"
SECONDS_TO_RUN=${1:-600}

cmake -S "$ROOT/fuzz" -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc 2>/dev/null || echo 2)" --target save_loader_fuzzer

# The corpus grows while fuzzing; the checked-in seeds stay untouched.
CORPUS="$BUILD/corpus"
mkdir -p "$CORPUS" "$BUILD/crashes"
cp -n "$ROOT"/tests/model/data/*.dat "$CORPUS"/ 2>/dev/null || true

cd "$BUILD"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./save_loader_fuzzer -max_total_time="$SECONDS_TO_RUN" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$ROOT/fuzz/save.dict" -artifact_prefix="$BUILD/crashes/" -print_final_stats=1 \
    ${FUZZ_FLAGS:-} "$CORPUS"
