#!/usr/bin/env bash
# The bot plays a whole game, from the logo to an ending or the game-over picture and back to the
# title, with the sanitizer build (scripts/test-sanitize.sh runs first). Two runs with one seed
# must end with the same state hash, and so must a replay of the first run's recording.
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build-asan/game}"
data="${2:-build}"
seed="${BOT_SEED:-7}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() { "$game" --headless --no-draw --data "$data" --seed "$seed" --frames 400000 --hash "$@" | grep '^STATE'; }
first="$(run --bot --record "$work/bot.txt")"
second="$(run --bot)"
replay="$(run --input "$work/bot.txt")"
echo "bot game, seed $seed: $first; again: $second; replayed: $replay"
[ "$first" = "$second" ] || { echo "two bot runs with one seed differ" >&2; exit 1; }
[ "$first" = "$replay" ] || { echo "the replay of the bot's recording differs" >&2; exit 1; }
