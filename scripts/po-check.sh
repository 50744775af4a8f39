#!/usr/bin/env bash
# The catalogues' check, run by ctest (catalogue_check): every po/<code>.po is well-formed for
# gettext's own tools (msgfmt --check: syntax, headers, printf directives matching the source's),
# translates every entry of the template (none missing, untranslated or fuzzy), and the template
# holds every text the sources mark (Tr, TrMark, TrIn, Word, and the browser page's Tr and TrIn in
# scripts/web/page-words.js: a text someone added without running scripts/po-update.sh fails here).
# A text with {places} (the page's) is checked by msgfmt too: a translation must keep every place.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in msgfmt msgcmp xgettext; do
  command -v "$tool" >/dev/null || { echo "po-check: $tool is missing (the gettext package)" >&2; exit 1; }
done
status=0
shopt -s nullglob
for po in po/*.po; do
  if ! msgfmt --check -o /dev/null "$po"; then
    echo "po-check: $po is not a good catalogue" >&2
    status=1
  fi
  # Untranslated and fuzzy entries count as missing.
  if ! msgcmp "$po" po/raxbane.pot; then
    echo "po-check: $po does not translate every text of po/raxbane.pot" >&2
    status=1
  fi
done
bash scripts/po-update.sh --check || status=1
[ "$status" = 0 ] && echo "po-check: $(ls po/*.po | wc -l) languages, every text translated"
exit "$status"
