#!/usr/bin/env bash
# The missing-data matrix: every file of the data folder removed in turn. For each, the bot plays a
# whole game without drawing; for every MATRIX_DRAWN_EVERY-th file (default 10) each boss start is
# also played drawn for 600 frames. Every run must end cleanly (exit 0, a state hash, no sanitizer
# report). Prints a line per file (and whether a diagnostic named it) and a summary; fails when a run
# failed.
#   bash scripts/missing-data.sh [GAME] [DATA]     (defaults: build/game, build)
set -euo pipefail
cd "$(dirname "$0")/.."
game="$(realpath "${1:-build/game}")"
data="$(realpath "${2:-build}")"
every="${MATRIX_DRAWN_EVERY:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

runs=0
failed=0
unnamed=0
check() {  # name of the run, then the game's arguments
  local name="$1"; shift
  runs=$((runs + 1))
  local code=0
  "$game" --headless --data "$work/copy" --hash "$@" >"$work/out" 2>"$work/err" || code=$?
  if [ "$code" -ne 0 ] || ! grep -q '^STATE' "$work/out" ||
     grep -qE 'runtime error|ERROR: AddressSanitizer' "$work/err"; then
    failed=$((failed + 1))
    echo "FAILED: $name (exit $code)"
    tail -n 20 "$work/err"
  fi
}

index=0
while read -r file; do
  rm -rf "$work/copy" && mkdir -p "$work/copy"
  cp -rs "$data/dat" "$work/copy/dat"
  rm -f "$work/copy/dat/$file"
  check "without $file: bot game" --no-draw --bot --seed 1 --frames 400000
  if grep -qF "$file" "$work/err"; then named="named"; else named="not named"; unnamed=$((unnamed + 1)); fi
  echo "without $file: bot game ok, $named by a diagnostic"
  if [ $((index % every)) -eq 0 ]; then
    for stage in 1 2 3 4 5; do
      check "without $file: boss $stage drawn" --bot --seed 1 --start "$stage:4" --frames 600
    done
    echo "without $file: the five boss starts drawn"
  fi
  index=$((index + 1))
done < <(cd "$data/dat" && find . -type f | sed 's|^\./||' | sort |
         # Round robin over the folders (first file of each folder, then the second, ...), so a
         # run cut short has already taken away every kind of file.
         awk -F/ '{ folder = $0; sub(/\/[^\/]*$/, "", folder); print (seen[folder]++) "\t" $0 }' |
         sort -n -s -k1,1 | cut -f2)

echo "missing-data matrix: $index files, $runs runs, $failed failed; $unnamed missing files named by no" \
  "diagnostic (never loaded in that game)"
[ "$failed" -eq 0 ]
