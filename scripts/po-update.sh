#!/usr/bin/env bash
# Writes the template po/raxbane.pot anew from the sources: every text in Tr("..."), TrMark("..."),
# TrIn("context", "...") under src/, Word("...") in the picture generator (tools/artgen/) and
# Tr('...'), TrIn('web page', '...') in the browser page's words (scripts/web/page-words.js),
# with the "TRANSLATORS:" comment above it and the files it is in. Then brings every
# po/<code>.po up to date with it (msgmerge: new texts come in untranslated, changed ones fuzzy),
# so a translator sees what is left to do.
#
#   bash scripts/po-update.sh              the template and every language
#   bash scripts/po-update.sh --check      only says whether the template lacks a text of the sources
#   bash scripts/po-update.sh --page FILE  writes only the page's texts, as a template, to FILE
#                                          (scripts/web/page-texts.sh takes their translations)
set -euo pipefail
cd "$(dirname "$0")/.."

marks=(--keyword= --keyword=Tr --keyword=TrMark --keyword=TrIn:1c,2 --keyword=Word --keyword=TranslationIn:2c,3
       --add-comments=TRANSLATORS: --from-code=UTF-8
       --package-name=raxbane --msgid-bugs-address=raxbane@example.org)
page_words=scripts/web/page-words.js

extract_page() {  # xgettext's options for its output
  xgettext --language=JavaScript "${marks[@]}" "$@" "$page_words"
}

extract() {  # $1: the output file
  find src tools/artgen -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --language=C++ --output="$1" "${marks[@]}"
  extract_page --join-existing --output="$1"
}

if [ "${1:-}" = "--page" ]; then
  [ -n "${2:-}" ] || { echo "usage: scripts/po-update.sh --page FILE" >&2; exit 2; }
  extract_page --output="$2"
  exit 0
fi

if [ "${1:-}" = "--check" ]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  extract "$work/sources.pot"
  # Every text of the sources must be an entry of the template (untranslated, as a template is).
  if ! msgcmp --use-untranslated po/raxbane.pot "$work/sources.pot"; then
    echo "po/raxbane.pot lacks texts of the sources: run bash scripts/po-update.sh" >&2
    exit 1
  fi
  exit 0
fi

extract po/raxbane.pot.new
# The template's own header in place of xgettext's placeholder lines.
sed -i -e '1,4c\
# Every text a player of Raxbane reads, in the game'"'"'s own Japanese: the template of its\
# catalogues. Written by scripts/po-update.sh from the sources; translate a copy, po/<code>.po\
# (README: "Adding a language"), never this file.' po/raxbane.pot.new
# xgettext stamps the template with the time: keep the old stamp when nothing else changed.
if [ -f po/raxbane.pot ] && diff -q <(grep -v '^"POT-Creation-Date' po/raxbane.pot) \
    <(grep -v '^"POT-Creation-Date' po/raxbane.pot.new) >/dev/null; then
  rm po/raxbane.pot.new
else
  mv po/raxbane.pot.new po/raxbane.pot
fi
for po in po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --no-fuzzy-matching --update --backup=none "$po" po/raxbane.pot
done
echo "po/raxbane.pot: $(grep -c '^msgid ' po/raxbane.pot) entries (the header included)"
