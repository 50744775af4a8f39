#!/usr/bin/env bash
# Writes the page's words in every language the game ships, for scripts/web.sh: a script that
# defines PAGE_CATALOGUES = { "<code>": { "<context>\u0004<Japanese text>": "<translation>", ... } }
# from every po/<code>.po, holding exactly the texts scripts/web/page-words.js marks. A text a
# catalogue leaves untranslated or fuzzy is left out, and the page shows it in Japanese, as the
# game does (the catalogue check fails such a catalogue anyway).
#
#   bash scripts/web/page-texts.sh OUTPUT.js
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/web/page-texts.sh OUTPUT.js" >&2; exit 2; }
out="$(realpath -m "$1")"
cd "$(dirname "$0")/../.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The page's own template, then each language's translations of its texts alone, compiled (msgfmt
# keeps only what is translated and not fuzzy).
bash scripts/po-update.sh --page "$work/page.pot"
mkdir "$work/mo"
shopt -s nullglob
for po in po/*.po; do
  code="$(basename "$po" .po)"
  msgmerge --quiet --no-fuzzy-matching --output-file="$work/$code.po" "$po" "$work/page.pot"
  msgfmt --output-file="$work/mo/$code.mo" "$work/$code.po"
done

python3 - "$work/mo" "$out" <<'P'
import gettext
import json
import pathlib
import sys

folder, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
catalogues = {}
for mo in sorted(folder.glob('*.mo')):
    with mo.open('rb') as f:
        # Keys as gettext writes them: "context\x04text", or the text alone; "" is the header.
        texts = gettext.GNUTranslations(f)._catalog
    catalogues[mo.stem] = {key: value for key, value in sorted(texts.items()) if key}
# Inside the page's <script>: no translation may close it.
text = json.dumps(catalogues, ensure_ascii=False, indent=1).replace('</', '<\\/')
out.write_text('// Written by scripts/web/page-texts.sh from po/*.po; do not edit.\n'
               f'const PAGE_CATALOGUES = {text};\n', encoding='utf-8')
counts = ', '.join(f'{code} {len(texts)}' for code, texts in catalogues.items())
print(f'page texts: {counts or "Japanese only"}')
P
