#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 25) under ASan
# and UBSan, starting from the seed corpus in tests/fuzz/corpus (left as it is: what
# the run adds stays in the build folder). A crash leaves its input in build/fuzz/found
# and fails the run; such an input belongs in a test.
set -euo pipefail
seconds="${1:-25}"
cd "$(dirname "$0")/../.."
build=build/fuzz
cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
mkdir -p "$build/found"
# The store target writes a file a run: in memory where possible, and gone afterwards.
GG_FUZZ_DIR="$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")" gg-fuzz-store-XXXXXX)"
export GG_FUZZ_DIR
trap 'rm -rf "$GG_FUZZ_DIR"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in script options store; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    echo "-- fuzz_$target for ${seconds}s"
    "$build/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/found/$target-" -print_final_stats=1 \
        "$corpus" "tests/fuzz/corpus/$target" 2>"$build/fuzz_$target.log" ||
        { tail -40 "$build/fuzz_$target.log" >&2; echo "fuzz_$target found a failure" >&2; exit 1; }
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/fuzz_$target.log" | tr '\n' ' '
    echo
done
