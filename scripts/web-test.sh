#!/usr/bin/env bash
# The browser build's tests: builds it (scripts/web.sh), then
#  1. the same game under node (game-node.js, the harness headless) runs scripted and bot games to
#     a state hash, which must equal the desktop build's (the game's own sine, cosine and atan2
#     round alike in both); a run without a hash, or with another, fails;
#  2. chromium, headless, plays the page (scripts/web/browser-test.mjs): the logo, then the title
#     by their pixels against the desktop build's screenshots, a key moving the title's cursor, the
#     audio context running after the first key, no error on the console; in play, the pause menu
#     after the page was hidden, 60 updates per second of game time over 12 s (within 2 %), the
#     pause menu's quit item back to the title; a missing game.data and a page opened from a file
#     said plainly; on a touch-screen phone the on-screen pad moving the heroine; the page's words
#     from the catalogue in one language: Japanese in this chromium, English in an English one.
# Screenshots and the console go to build-web-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

bash scripts/web.sh

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends chromium
fi
# puppeteer-core drives the browser; it is kept beside the library cache, outside the clone.
puppeteer_version=26.1.0
cache="${WEB_LIB_CACHE:-/var/cache/raxbane-web}"
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then cache="$HOME/.cache/raxbane-web"; fi
npm_dir="$cache/npm-puppeteer-core-$puppeteer_version"
if [ ! -f "$npm_dir/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$npm_dir"
  npm install --prefix "$npm_dir" --no-audit --no-fund --loglevel=error "puppeteer-core@$puppeteer_version"
fi

out="$root/build-web-test"
rm -rf "$out"
mkdir -p "$out/reference" "$out/native" "$out/node"

# ---- 1. the same state under node as on the desktop
# The page's data folder, as the browser sees it (dat/ and fonts/).
data="$root/build-wasm/stage"
same=0
differ=0
compare_run() {  # name, harness options...
  local name="$1"; shift
  build/game --headless --data "$data" --hash --trace "$out/native/$name.jsonl" "$@" > "$out/native/$name.out" 2>&1 || true
  # node's own fetch would try to load the .wasm as a URL
  node --no-experimental-fetch build-wasm/game-node.js --headless --data "$data" --hash --trace "$out/node/$name.jsonl" "$@" \
    > "$out/node/$name.out" 2>&1 || true
  local a b
  a="$(grep '^STATE' "$out/native/$name.out" || echo "no hash")"
  b="$(grep '^STATE' "$out/node/$name.out" || echo "no hash")"
  # The traces are compared for information only: a double's 17th digit may be printed differently.
  local lines
  lines="$(diff "$out/native/$name.jsonl" "$out/node/$name.jsonl" 2>/dev/null | grep -c '^<' || true)"
  if [ "$a" = "$b" ] && [ "$a" != "no hash" ]; then
    echo "ok   $name: $a under node and on the desktop ($lines trace lines printed differently)"
    same=$((same + 1))
  elif [ "$a" = "no hash" ] || [ "$b" = "no hash" ]; then
    echo "FAIL $name: desktop $a, node $b"
    differ=$((differ + 1))
  else
    echo "FAIL $name: desktop $a, node $b (first differing trace line: $(cmp "$out/native/$name.jsonl" "$out/node/$name.jsonl" | sed 's/.*line //'))"
    differ=$((differ + 1))
  fi
}
cat > "$out/title.script" <<'S'
# skip the logo, move the cursor, start, play a little
200 z
201 -
300 down
301 -
320 up
321 -
400 z
401 -
700 right
760 right c
800 z
830 -
900 x
910 -
S
compare_run title-into-section --seed 7 --frames 1200 --input "$out/title.script"
compare_run section-drawn --seed 5 --start 3:2 --frames 900 --input "$out/title.script"
compare_run boss4-bot --no-draw --bot --seed 3 --start 4:4 --frames 3000
compare_run bot-game --no-draw --bot --seed 1

# ---- 2. the page in chromium
# The desktop build's pictures of the same moments: the logo at full brightness, the title with
# its cursor on the first item, and on the second.
cat > "$out/reference/input.script" <<'S'
200 z
201 -
300 down
301 -
S
build/game --headless --data "$data" --frames 340 --input "$out/reference/input.script" \
  --shot "180:$out/reference/logo.png" --shot "260:$out/reference/title.png" \
  --shot "330:$out/reference/title-down.png" >/dev/null

port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web > "$out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
python3 - "$port" <<'P'
import socket, sys, time
for _ in range(100):
    try:
        socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=1).close()
        break
    except OSError:
        time.sleep(0.1)
P
# node finds an ES module's imports from the module's own folder: the test runs beside puppeteer.
cp scripts/web/browser-test.mjs "$npm_dir/"
browser=0
WEB_SITE_DIR="$root/build-web" node "$npm_dir/browser-test.mjs" "http://127.0.0.1:$port/" "$out/reference" "$out" || browser=1
echo "$((same + 1 - browser)) passed, $((differ + browser)) failed"
[ "$differ" -eq 0 ] && [ "$browser" -eq 0 ]
