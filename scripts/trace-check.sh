#!/usr/bin/env bash
# Plays a fixed set of headless runs and compares each run's whole trace and final state hash
# with the values recorded in scripts/traces/expected.txt, so a change meant to leave play alone
# can prove it did.
#   bash scripts/trace-check.sh [BUILD_DIR]           compare (exit 1 on any difference)
#   bash scripts/trace-check.sh --record [BUILD_DIR]  write the values of this build
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
record=0
if [[ "${1:-}" == "--record" ]]; then record=1; shift; fi
build="$(cd "${1:-$here/../build}" && pwd)"
expected="$here/traces/expected.txt"
script="$here/traces/section.script"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name | arguments after --headless
runs=(
  "bot-game-seed1|--no-draw --bot --seed 1"
  "bot-game-seed2|--no-draw --bot --seed 2"
  "bot-game-seed3|--no-draw --bot --seed 3"
  "boss1|--no-draw --bot --seed 3 --start 1:4 --frames 6000"
  "boss2|--no-draw --bot --seed 3 --start 2:4 --frames 6000"
  "boss3|--no-draw --bot --seed 3 --start 3:4 --frames 6000"
  "boss4|--no-draw --bot --seed 3 --start 4:4 --frames 6000"
  "boss5|--no-draw --bot --seed 3 --start 5:4 --frames 6000"
  "boss4-drawn|--bot --seed 5 --start 4:4 --frames 2500"
  "section1-1|--no-draw --seed 2 --start 1:1 --frames 3000 --input $script"
  "section3-3|--no-draw --seed 2 --start 3:3 --frames 3000 --input $script"
  "section5-2|--no-draw --seed 2 --start 5:2 --frames 3000 --input $script"
  "section2-1-drawn|--seed 4 --start 2:1 --frames 1500 --input $script"
)

results="$work/results.txt"
: >"$results"
for run in "${runs[@]}"; do
  name="${run%%|*}"
  # shellcheck disable=SC2206
  args=(${run#*|})
  (cd "$build" && ./game --headless "${args[@]}" --trace "$work/trace.jsonl" --hash >"$work/out.txt" 2>/dev/null) || true
  state="$(grep '^STATE ' "$work/out.txt" | tail -1 | cut -d' ' -f2)"
  trace="$(sha256sum "$work/trace.jsonl" | cut -c1-16)"
  lines="$(wc -l <"$work/trace.jsonl")"
  echo "$name ${state:-none} $trace $lines" >>"$results"
done

if ((record)); then
  cp "$results" "$expected"
  cat "$expected"
  echo "recorded into $expected"
  exit 0
fi
if diff -u "$expected" "$results"; then
  echo "trace-check: all $(wc -l <"$results") runs match"
else
  echo "trace-check: runs differ from the recorded values (name state trace-sha lines)" >&2
  exit 1
fi
