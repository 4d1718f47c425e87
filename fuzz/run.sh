#!/usr/bin/env bash
# Builds the fuzz targets of every loader of outside data with clang and runs
# each from a seed corpus of real files for a bounded time: FUZZ_SECONDS (40
# by default) a target. The saves, score tables and name files come from the
# game's own writers, the pictures from the generated game folder, the paths
# from the list of the game's files. Fails when a fuzzer finds a fault; the
# input is left in build-fuzz/artifacts/ and belongs in a fixture test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dir=build-fuzz
cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$dir"
rm -rf "$dir/seeds" "$dir/artifacts" "$dir/game"
mkdir -p "$dir/seeds/save" "$dir/artifacts"
"$dir/save_seeds" "$dir/seeds/save"
"$dir/record_seeds" "$dir/seeds"

# The pictures of a freshly generated game folder, the ones small enough to
# mutate quickly (the largest bitmaps are whole screens).
[[ -f build/CMakeCache.txt ]] || cmake -S . -B build -G Ninja -DVANTOR_WERROR=OFF
cmake --build build --target gamefolder
build/tools/gamefolder/gamefolder "$dir/game" >/dev/null
picture_seeds() {  # FORMAT MAX_BYTES NAME_PATTERN...
  local format=$1 max=$2
  shift 2
  mkdir -p "$dir/seeds/$format"
  local name
  for name in "$@"; do
    find "$dir/game" -type f -iname "$name" -size -"$max"c -exec cp -t "$dir/seeds/$format" {} +
  done
}
picture_seeds bmp 65536 '*.bmp'
picture_seeds gif 65536 '*.gif'
picture_seeds jpeg 24576 '*.jpg' '*.bin'

# The targets' scratch files stay in the build folder.
rm -rf "$dir/tmp"
mkdir -p "$dir/tmp"
export TMPDIR=$PWD/$dir/tmp
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
fuzz() {  # TARGET SEEDS MAX_LEN
  local target=$1 seeds=$2 max_len=$3
  echo "== $target for ${FUZZ_SECONDS:-40} s from $(ls "$dir/seeds/$seeds" | wc -l) seeds"
  mkdir -p "$dir/corpus/$target"
  if ! "$dir/$target" -max_total_time="${FUZZ_SECONDS:-40}" -max_len="$max_len" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/$target-" "$dir/corpus/$target" "$dir/seeds/$seeds" \
    2>"$dir/$target.log"; then
    tail -n 40 "$dir/$target.log"
    failed+=("$target")
  fi
  grep -E '^stat::number_of_executed_units' "$dir/$target.log" || true
}
fuzz save_loader_fuzzer save 160000
fuzz score_table_fuzzer score 4096
fuzz name_file_fuzzer name 256
fuzz game_path_fuzzer path 512
fuzz bmp_picture_fuzzer bmp 65536
fuzz gif_picture_fuzzer gif 65536
fuzz jpeg_picture_fuzzer jpeg 32768
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz targets that found a fault: ${failed[*]} (inputs in $dir/artifacts/)" >&2
  exit 1
fi
