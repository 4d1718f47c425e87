#!/usr/bin/env bash
# Builds the save loader's fuzz target with clang and runs it from a seed
# corpus of real saves for a bounded time: FUZZ_SECONDS (60 by default).
# Fails when the fuzzer finds a crash; the input is left in
# build-fuzz/artifacts/ and belongs in a fixture test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dir=build-fuzz
cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$dir"
rm -rf "$dir/seeds" "$dir/artifacts"
mkdir -p "$dir/seeds" "$dir/corpus" "$dir/artifacts"
"$dir/save_seeds" "$dir/seeds"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$dir/save_loader_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=160000 -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/corpus" "$dir/seeds"
