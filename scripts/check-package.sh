#!/usr/bin/env bash
# Checks a Debian package of the game without installing it: its dependencies and contents, then
# the game unpacked into a temporary folder, started from another folder with no option telling
# it where its data is. Given a build folder too, the unpacked game must play exactly as that
# build's game does with the build's data (same state hash, same picture).
#
#   bash scripts/check-package.sh PACKAGE.deb [BUILD_DIR]
set -euo pipefail
deb="$(realpath "$1")"
build_dir="${2:+$(realpath "$2")}"
frames=400
fail() { echo "check-package: $*" >&2; exit 1; }

echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 libvorbisfile3 libfontconfig1 fonts-ipafont-gothic; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed"
done
# Package names alone, one a line, without versions or alternatives.
names="$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//' | grep -v '^$')"
tools="$(grep -E -- '-dev$|^(cmake|make|gcc(-[0-9]+)?|g\+\+(-[0-9]+)?|clang.*|pkg-config|ccache|build-essential)$|cairo|fluidsynth|gtest|benchmark' <<<"$names" || true)"
[ -z "$tools" ] || fail "the package depends on build tools: $tools"

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
expect=(./usr/bin/raxbane ./usr/share/applications/raxbane.desktop ./usr/share/man/man6/raxbane.6.gz
        ./usr/share/doc/raxbane/settings.ini
        ./usr/share/raxbane/dat/mapdat/stage1map.txt ./usr/share/raxbane/dat/img/char/m00.png
        ./usr/share/raxbane/dat/se/tarsel/ ./usr/share/raxbane/dat/bgm/)
for size in 16 32 48 64 128 256; do expect+=("./usr/share/icons/hicolor/${size}x${size}/apps/raxbane.png"); done
for path in "${expect[@]}"; do
  grep -qxF -- "$path" <<<"$contents" || fail "$path is not in the package"
done
if grep -q '/\.[^/]*$' <<<"$contents"; then fail "build stamps in the package: $(grep '/\.[^/]*$' <<<"$contents" | head -3)"; fi
echo "files: $(grep -vc '/$' <<<"$contents") ($(grep -c '^./usr/share/raxbane/dat/.*[^/]$' <<<"$contents") of them data)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
game="$work/root/usr/bin/raxbane"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/raxbane.desktop"
fi
# Read whole first: grep -q stops reading at its match, and a longer text would then meet a closed pipe.
help_text="$("$game" --help)" || fail "--help failed"
grep -q -- '--data' <<<"$help_text" || fail "--help does not list the options"

# The example settings file, used as it ships (every line commented), says nothing is wrong.
if "$game" --headless --frames 1 --settings "$work/root/usr/share/doc/raxbane/settings.ini" 2>&1 >/dev/null |
   grep -q 'settings.ini:'; then
  fail "the example settings file is refused"
fi

# A folder with no dat/ of its own, far from the source tree.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
args=(--headless --seed 7 --frames "$frames" --start 1:1 --hash)
set +e
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$game" "${args[@]}" --shot "$((frames - 1)):$work/unpacked.png" \
  >"$work/unpacked.out" 2>"$work/unpacked.err" </dev/null
status=$?
set -e
[ "$status" -eq 0 ] || { cat "$work/unpacked.err" >&2; fail "the unpacked game ended with $status"; }
if grep -q 'MESSAGEBOX' "$work/unpacked.err"; then cat "$work/unpacked.err" >&2; fail "the unpacked game missed a file"; fi
grep -q '^STATE ' "$work/unpacked.out" || fail "no state hash from the unpacked game"
echo "unpacked game: $frames frames from $work/elsewhere, $(cat "$work/unpacked.out")"

if [ -n "$build_dir" ]; then
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build_dir/game" "${args[@]}" --data "$build_dir" \
    --shot "$((frames - 1)):$work/built.png" >"$work/built.out" 2>/dev/null </dev/null
  cmp -s "$work/unpacked.out" "$work/built.out" ||
    fail "the unpacked game's state differs from the build's: $(cat "$work/unpacked.out") / $(cat "$work/built.out")"
  cmp -s "$work/unpacked.png" "$work/built.png" || fail "the unpacked game drew another picture than the build's"
  echo "same state and picture as $build_dir/game with its own data"
fi
echo "check-package: ok"
