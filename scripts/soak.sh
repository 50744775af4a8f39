#!/usr/bin/env bash
# Soak: the bot plays whole games back to back, each with its own seed, with the sanitizer build
# (scripts/test-sanitize.sh makes build-asan), until SOAK_FRAMES frames (default 1,000,000) have
# been played. Every game must end cleanly (exit 0, a state hash, no sanitizer report); the first
# game is recorded and its replay must give its hash. Prints one line per game (seed, frames,
# seconds, peak memory) and a summary with the frames per second and the smallest and largest
# peak memory of a game.
#   bash scripts/soak.sh [GAME] [DATA]     (defaults: build-asan/game, build)
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build-asan/game}"
data="${2:-build}"
target="${SOAK_FRAMES:-1000000}"
seed="${SOAK_FIRST_SEED:-1001}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

# Runs one game; sets game_hash, game_frames, game_seconds, game_kb. The frames are counted from
# the recording: its last line is the bot's last press, the quit at the title, a frame before the end.
play() {
  local record="$1"; shift
  /usr/bin/time -f '%e %M' -o "$work/time" "$game" --headless --no-draw --data "$data" --frames 400000 \
    --hash --record "$record" "$@" >"$work/out" 2>"$work/err" ||
    { echo "soak: the game failed (exit $?) with $*" >&2; tail -n 40 "$work/err" >&2; exit 1; }
  if grep -qE 'runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer' "$work/err"; then
    echo "soak: sanitizer report with $*" >&2; cat "$work/err" >&2; exit 1
  fi
  game_hash="$(grep '^STATE' "$work/out")" || { echo "soak: no state hash with $*" >&2; exit 1; }
  game_frames=$(( $(grep -v '^#' "$record" | tail -n 1 | cut -d' ' -f1) + 2 ))
  read -r game_seconds game_kb <"$work/time"
}

total=0
seconds=0
min_kb=""
max_kb=0
games=0
while [ "$total" -lt "$target" ]; do
  play "$work/game.txt" --bot --seed "$seed"
  if [ "$games" -eq 0 ]; then
    first_hash="$game_hash"
    first_seed="$seed"
    cp "$work/game.txt" "$work/first.txt"
  fi
  games=$((games + 1))
  total=$((total + game_frames))
  seconds="$(echo "$seconds + $game_seconds" | bc)"
  [ -z "$min_kb" ] || [ "$game_kb" -lt "$min_kb" ] && min_kb="$game_kb"
  [ "$game_kb" -gt "$max_kb" ] && max_kb="$game_kb"
  echo "seed $seed: $game_frames frames in $game_seconds s, peak $((game_kb / 1024)) MiB, $game_hash"
  seed=$((seed + 1))
done

play "$work/replay-record.txt" --input "$work/first.txt" --seed "$first_seed"
[ "$game_hash" = "$first_hash" ] ||
  { echo "soak: the replay of seed $first_seed gave $game_hash, not $first_hash" >&2; exit 1; }
echo "replay of seed $first_seed: $game_hash (same)"
echo "soak: $games games, $total frames in $seconds s ($(echo "$total / $seconds" | bc) frames/s)," \
  "peak memory per game $((min_kb / 1024)) to $((max_kb / 1024)) MiB"
