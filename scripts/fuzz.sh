#!/usr/bin/env bash
# Builds the fuzz targets of the stage file, sound and settings readers with clang (libFuzzer +
# AddressSanitizer) in build-fuzz and runs each for a while (FUZZ_SECONDS, default 30), seeded with
# the game's own files. A finding fails the run and leaves its input in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DGAME_FUZZ=ON -DGAME_TESTS=OFF -DGAME_BENCH=OFF \
  -DGAME_ASSETS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"${FUZZ_JOBS:-2}" --target fuzz_terrain fuzz_block fuzz_spawn fuzz_sound fuzz_settings

mkdir -p build-fuzz/findings
run() {
  local target="$1" seeds="$2" extra="${3:-}"
  local corpus="build-fuzz/corpus/${target}"
  mkdir -p "$corpus"
  cp -f ${seeds} "$corpus"/ 2>/dev/null || true
  echo "fuzzing ${target} for ${seconds} s"
  "build-fuzz/fuzz/fuzz_${target}" -max_total_time="${seconds}" -max_len=65536 -timeout=10 \
    -artifact_prefix="build-fuzz/findings/${target}-" -print_final_stats=1 ${extra} "$corpus" 2>"build-fuzz/${target}.log" ||
    { tail -n 60 "build-fuzz/${target}.log"; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/${target}.log" || true
}
run terrain "dat/mapdat/*.txt"
run block "dat/blockmat/*.txt"
run spawn "dat/csv/honban/*.csv"
run sound "build/dat/se/tarsel/*.wav" "-dict=fuzz/sound.dict"
run settings "packaging/settings.ini"
