// The catalogues built into the game (po/*.po, embedded by the build) read once, at the first
// question, into tables sorted by context and text; a lookup is a binary search that allocates
// nothing, so the menus may ask for their texts every frame.
#include "platform/catalogue.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/picture_table.h"
#include "platform/kit.h"
#include "platform/language/catalogue_sources.h"
#include "platform/po_read.h"

namespace {

constexpr const char* kOwnCode = "ja";
constexpr const char* kOwnName = "日本語";
constexpr const char* kFallbackCode = "en";  // for "auto" on a system whose language the game lacks

struct Translation {
    std::string context;
    std::string id;
    std::string text;
};

struct Language {
    std::string code;
    std::string name;
    std::vector<Translation> table;  // sorted by (context, id)
};

bool Before(const char* context_a, const char* id_a, const char* context_b, const char* id_b) {
    const int by_context = std::strcmp(context_a, context_b);
    return by_context != 0 ? by_context < 0 : std::strcmp(id_a, id_b) < 0;
}

Language ReadLanguage(const CatalogueSource& source) {
    Language language;
    language.code = source.code;
    std::vector<PoEntry> entries;
    std::string error;
    if (!PoParse(std::string(source.text, source.size), entries, error)) {
        DiagnosticPrint("po/%s.po:%s; the texts after it stay in Japanese", source.code, error.c_str());
    }
    for (PoEntry& entry : entries) {
        // An untranslated or fuzzy entry shows the game's own text.
        if (entry.fuzzy || entry.translation.empty()) continue;
        language.table.push_back(
            {std::move(entry.context), std::move(entry.id), std::move(entry.translation)});
    }
    std::sort(language.table.begin(), language.table.end(), [](const Translation& a, const Translation& b) {
        return Before(a.context.c_str(), a.id.c_str(), b.context.c_str(), b.id.c_str());
    });
    return language;
}

const char* TranslationIn(const std::vector<Translation>& table, const char* context, const char* text) {
    const auto it =
        std::lower_bound(table.begin(), table.end(), text, [context](const Translation& t, const char* id) {
            return Before(t.context.c_str(), t.id.c_str(), context, id);
        });
    if (it == table.end() || it->context != context || it->id != text) return text;
    return it->text.c_str();
}

struct Catalogues {
    std::vector<Language> languages;  // the game's own first, with an empty table
    int current = 0;
};

Catalogues& All() {
    static Catalogues catalogues = [] {
        Catalogues made;
        made.languages.push_back(Language{kOwnCode, kOwnName, {}});
        for (int i = 0; i < kCatalogueSourceCount; ++i)
            made.languages.push_back(ReadLanguage(kCatalogueSources[i]));
        std::sort(made.languages.begin() + 1, made.languages.end(),
                  [](const Language& a, const Language& b) { return a.code < b.code; });
        for (size_t i = 1; i < made.languages.size(); ++i) {
            Language& language = made.languages[i];
            // TRANSLATORS: not "Japanese": the name of the language of this catalogue, in that
            // language itself ("English", "Deutsch"), as the options screen offers it.
            const char* name = TranslationIn(language.table, "language name", "日本語");
            language.name = std::strcmp(name, kOwnName) == 0 ? language.code : name;
        }
        return made;
    }();
    return catalogues;
}

const char* Lookup(const char* context, const char* text) {
    if (text == nullptr) return "";
    const Catalogues& all = All();
    return TranslationIn(all.languages[all.current].table, context, text);
}

bool Known(int index) {
    return index >= 0 && index < LanguageCount();
}

}  // namespace

const char* Tr(const char* text) {
    return Lookup("", text);
}

const char* TrIn(const char* context, const char* text) {
    return Lookup(context == nullptr ? "" : context, text);
}

int LanguageCount() {
    return static_cast<int>(All().languages.size());
}

const char* LanguageCode(int index) {
    return Known(index) ? All().languages[index].code.c_str() : "";
}

const char* LanguageName(int index) {
    return Known(index) ? All().languages[index].name.c_str() : "";
}

int LanguageIndexOf(const char* code) {
    if (code == nullptr) return -1;
    const Catalogues& all = All();
    for (size_t i = 0; i < all.languages.size(); ++i) {
        if (all.languages[i].code == code) return static_cast<int>(i);
    }
    return -1;
}

const char* LanguageOfSystem() {
    std::string first;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) first = locales[0].language;
        SDL_free(locales);
    }
    for (char& c : first) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const int found = LanguageIndexOf(first.c_str());
    if (found >= 0) return LanguageCode(found);
    return LanguageIndexOf(kFallbackCode) >= 0 ? kFallbackCode : kOwnCode;
}

bool LanguageSet(const char* code) {
    const int index = LanguageIndexOf(code);
    if (index < 0) return false;
    Catalogues& all = All();
    if (index == all.current) return true;
    all.current = index;
    PicturesFollowLanguage();
    return true;
}

const char* LanguageCurrent() {
    return LanguageCode(All().current);
}

const char* LanguagePictureFolder() {
    const Catalogues& all = All();
    return all.current == 0 ? "" : all.languages[all.current].code.c_str();
}
