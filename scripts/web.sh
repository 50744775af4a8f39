#!/usr/bin/env bash
# The browser build: installs what it needs, builds the WebAssembly libraries (cached outside the
# clone), the game's data with the native tools, and the game with Emscripten into build-web/:
# index.html, game.js, game.wasm, game.data (+ its loader), logo.png (and logo-<code>.png for each
# language whose logo the picture generator translated). Every file there is static;
# any web server can host the folder.
#
#   bash scripts/web.sh            build
#   bash scripts/web.sh --serve    build, then serve build-web/ on http://127.0.0.1:8080/
#                                  (WEB_PORT to change the port)
#
# WEB_LIB_CACHE names the library cache (default /var/cache/raxbane-web when writable, else
# ~/.cache/raxbane-web); a cache built from other source versions is simply built anew beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

serve=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    *) echo "usage: scripts/web.sh [--serve]" >&2; exit 2 ;;
  esac
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# ---- tools: the native build (its tools make the data), Emscripten, the font subsetter
bash scripts/install-deps.sh
web_packages=(emscripten dpkg-dev python3-fonttools fonts-mplus)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The libraries come from Debian's source packages: source entries for the same archive and suites.
sources_file=/etc/apt/sources.list.d/raxbane-web-src.sources
need_update=0
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  if [ ! -f "$sources_file" ]; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$sources_file" >/dev/null
    else
      grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee "${sources_file%.sources}.list" >/dev/null
    fi
  fi
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ "$need_update" = 1 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Debian's emscripten runs its own scripts with node and needs node's packaged modules.
export NODE_PATH=/usr/share/nodejs

# ---- the data, made by the native build's tools (and its game, for the tests' reference runs)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target game stage_data art sounds

# ---- the libraries, cached
cache="${WEB_LIB_CACHE:-}"
if [ -z "$cache" ]; then
  cache=/var/cache/raxbane-web
  if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then cache="$HOME/.cache/raxbane-web"; fi
fi
mkdir -p "$cache"
libs="$(bash scripts/web/build-libs.sh "$cache" | tail -n 1)"
echo "web libraries: $libs"

# ---- the game for the browser (game.js, game.wasm) and for node (game-node.js), in build-wasm/
# emcmake's default emulator passes node a flag node 20 rejects, and node's fetch trips up
# Emscripten's configure-time runs: name the emulator ourselves.
emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release -DWEB_LIBS="$libs" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" >/dev/null
nice -n 10 cmake --build build-wasm -j2 --target game game-node

# ---- the page's files in build-web/
site="$root/build-web"
stage="$root/build-wasm/stage"
rm -rf "$stage" "$site"
mkdir -p "$stage/fonts" "$site"
cp -r build/dat "$stage/dat"
# The Japanese font: only the glyphs the game's texts use, from M+ 1 (SIL Open Font License).
font_source=/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf
{
  printf ' !"#$%%&'\''()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~'
  grep -rhoP '"[^"]*[^\x00-\x7F][^"]*"' src --include='*.cpp' --include='*.h'
} > "$stage/font-text.txt"
/usr/bin/python3 -m fontTools.subset "$font_source" --text-file="$stage/font-text.txt" \
  --output-file="$stage/fonts/gothic.otf" --layout-features='*' --no-hinting
zcat -f /usr/share/doc/fonts-mplus/copyright > "$stage/fonts/LICENSE-font.txt"
# Two packages: game.data holds all the game needs up to the title (the title's own music
# included); music.data the other tracks, which the page fetches once the game has started.
first="$root/build-wasm/stage-first"
music="$root/build-wasm/stage-music"
rm -rf "$first" "$music"
mkdir -p "$first" "$music/bgm"
cp -r "$stage/dat" "$stage/fonts" "$first/"
find "$first/dat/bgm" -type f ! -name 'ttl_*' -exec mv -t "$music/bgm" {} +
packager=/usr/share/emscripten/tools/file_packager.py
python3 "$packager" "$site/game.data" --preload "$first/dat@/dat" "$first/fonts@/fonts" \
  --js-output="$site/game.data.js" >/dev/null 2>&1
python3 "$packager" "$site/music.data" --preload "$music/bgm@/dat/bgm" \
  --js-output="$site/music.data.js" >/dev/null 2>&1
cp build-wasm/game.js build-wasm/game.wasm "$site/"
cp build/dat/img/title/ostrellogo.png "$site/logo.png"
for logo in build/dat/lang/*/img/title/ostrellogo.png; do
  [ -e "$logo" ] || continue
  code="${logo#build/dat/lang/}"
  cp "$logo" "$site/logo-${code%%/*}.png"
done
cp "$stage/fonts/LICENSE-font.txt" "$site/"
# The page knows every download's size, for its count of bytes and to tell a file cut short, and
# which languages have a logo of their own.
sizes="$(cd "$site" && for f in game.wasm game.js game.data game.data.js music.data music.data.js logo-*.png; do
  [ -e "$f" ] || continue
  printf '"%s": %d, ' "$f" "$(stat -c %s "$f")"; done)"
# The page's words and their translations (scripts/web/page-words.js, po/*.po) go into the page,
# which then says everything in the browser's language from its own first byte on.
bash scripts/web/page-texts.sh "$stage/page-catalogues.js"
sed -e "s|/\*FILE_BYTES\*/{}|{ ${sizes%, } }|" \
    -e "/^\/\*PAGE_CATALOGUES\*\/$/{r $stage/page-catalogues.js" -e 'd}' \
    -e "/^\/\*PAGE_WORDS\*\/$/{r scripts/web/page-words.js" -e 'd}' \
    scripts/web/index.html > "$site/index.html"
grep -q '^const PAGE_CATALOGUES' "$site/index.html" && grep -q '^const WORDS' "$site/index.html" ||
  { echo "scripts/web.sh: build-web/index.html lacks its words" >&2; exit 1; }

echo "built $site:"
(cd "$site" && for f in *; do printf '  %-20s %10d bytes, %10d gzipped\n' "$f" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"; done)

if [ "$serve" = 1 ]; then
  port="${WEB_PORT:-8080}"
  echo "serving $site on http://127.0.0.1:$port/ (Ctrl+C to stop)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
