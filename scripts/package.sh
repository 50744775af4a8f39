#!/usr/bin/env bash
# Builds the game with its pictures, sounds and music and makes the Debian package
# <build>/package/raxbane_<version>_<arch>.deb; prints its path.
#
#   bash scripts/package.sh            a release build of its own in build-package/
#   bash scripts/package.sh build      packages an existing build folder as it is configured
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-package}"
bash scripts/install-deps.sh
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
fi
cmake --build "$build_dir" -j"$(nproc)"
rm -f "$build_dir"/package/*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
ls "$PWD/$build_dir"/package/*.deb
