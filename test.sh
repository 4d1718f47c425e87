#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# --sanitize builds and runs them with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
dir=build
options=(-G Ninja)
if [[ "${1:-}" == "--sanitize" ]]; then
  dir=build-sanitize
  options+=(-DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
if [[ "${CI:-}" == "true" ]]; then options+=(-DVANTOR_WERROR=ON); else options+=(-DVANTOR_WERROR=OFF); fi
cmake -S . -B "$dir" "${options[@]}"
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
