#!/usr/bin/env bash
# Installs what is needed, builds the game with its default data, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
# The game finds its data beside the executable: build/dat holds the generated pictures and sounds.
cd build
exec ./game "$@"
