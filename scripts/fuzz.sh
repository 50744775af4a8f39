#!/usr/bin/env bash
# Builds the fuzz targets (stage files, settings, records, input scripts, pictures, sounds, a played section) with clang (libFuzzer + AddressSanitizer + UndefinedBehaviorSanitizer)
# in build-fuzz and runs each for a
# while (FUZZ_SECONDS, default 30; FUZZ_TARGETS to pick some). The stage file readers are seeded
# with the game's own stage files; the picture and sound loaders with the pictures, sounds and
# music the build generated (cut short where large: an Ogg file cut anywhere is still a file the
# loader must take or refuse); the section target plays a section from a spawn file (first byte:
# the stage) over the build's data. A finding fails the run and leaves its input in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
targets="${FUZZ_TARGETS:-terrain block spawn settings records input sound picture section}"
data="${FUZZ_GAME_DATA:-$PWD/build}"
[ -d "$data/dat/img" ] || { echo "fuzz: no generated data in $data/dat (build the game first)" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DGAME_FUZZ=ON -DGAME_TESTS=OFF -DGAME_BENCH=OFF \
  -DGAME_ASSETS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ_DATA_DIR="$data" >/dev/null
cmake --build build-fuzz -j"${FUZZ_JOBS:-2}" --target $(printf 'fuzz_%s ' $targets)

mkdir -p build-fuzz/findings build-fuzz/seeds
seed_dir() {  # a fresh folder of generated seeds for one target
  rm -rf "build-fuzz/seeds/$1" && mkdir -p "build-fuzz/seeds/$1" && echo "build-fuzz/seeds/$1"
}
run() {
  local target="$1" seeds="$2" extra="${3:-}"
  local corpus="build-fuzz/corpus/${target}"
  mkdir -p "$corpus"
  cp -f ${seeds} "$corpus"/ 2>/dev/null || true
  echo "fuzzing ${target} for ${seconds} s"
  LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" "build-fuzz/fuzz/fuzz_${target}" -max_total_time="${seconds}" -max_len=65536 -timeout="${FUZZ_TIMEOUT:-10}" \
    -rss_limit_mb=2048 -artifact_prefix="build-fuzz/findings/${target}-" -print_final_stats=1 ${extra} \
    "$corpus" 2>"build-fuzz/${target}.log" ||
    { tail -n 60 "build-fuzz/${target}.log"; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/${target}.log" || true
}
for target in $targets; do
  case "$target" in
    terrain) run terrain "dat/mapdat/*.txt" ;;
    block) run block "dat/blockmat/*.txt" ;;
    spawn) run spawn "dat/csv/honban/*.csv" "-dict=fuzz/spawn.dict" ;;
    sound)
      dir="$(seed_dir sound)"
      for ogg in "$data"/dat/bgm/*.ogg; do
        name="$(basename "$ogg" .ogg)"
        head -c 12000 "$ogg" >"$dir/$name-12k.ogg"
        head -c 60000 "$ogg" >"$dir/$name-60k.ogg"
      done
      run sound "$data/dat/se/tarsel/*.wav $dir/*" "-dict=fuzz/sound.dict" ;;
    picture)
      dir="$(seed_dir picture)"
      find "$data/dat/img" -name '*.png' -size -60k | sort | sed -n '1,40p' | while read -r png; do
        cp "$png" "$dir/$(echo "${png#"$data"/dat/img/}" | tr / _)"
      done
      run picture "$dir/*" ;;
    section)
      dir="$(seed_dir section)"
      for stage in 0 1 2 3 4; do
        { printf "\\x0$stage"; cat "dat/csv/honban/stage$stage-0.csv"; } >"$dir/stage$stage-0.csv"
      done
      FUZZ_TIMEOUT="${FUZZ_TIMEOUT:-60}" run section "$dir/*" "-dict=fuzz/spawn.dict" ;;
    settings) run settings "packaging/settings.ini" ;;
    records) run records "fuzz/records_seed.txt" ;;
    input) run input "scripts/traces/section.script" ;;
    *) echo "fuzz: no target $target" >&2; exit 1 ;;
  esac
done
