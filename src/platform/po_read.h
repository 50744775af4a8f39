// Reading a gettext catalogue (a PO file): its entries as plain strings. The game reads its
// translations with it, and the picture generator the words it paints. Nothing here needs the
// rest of the kit.
#pragma once

#include <string>
#include <vector>

struct PoEntry {
    std::string context;      // msgctxt, "" for none
    std::string id;           // msgid: the game's own (Japanese) text
    std::string translation;  // msgstr ("" while untranslated)
    bool fuzzy = false;       // marked "#, fuzzy": a guess a translator has still to look at
    int line = 0;             // where its msgid stands
};

// Every entry of `text` (the header, msgid "", left out). False on the first line that is not
// PO, with `error` saying "LINE: what"; the entries read before it stay in `entries`.
bool PoParse(const std::string& text, std::vector<PoEntry>& entries, std::string& error);
