// The catalogue of every text a player reads. Code writes the game's own Japanese text and shows
// Tr(text): the chosen language's translation of it, or the text itself when the catalogue has
// none (or the language is Japanese). The translations are the gettext catalogues po/<code>.po,
// built into the game, so a language needs nothing of the system and works alike in a browser.
#pragma once

const char* Tr(const char* text);
// Marks a text for the catalogue where it waits in a table and is shown later through Tr.
constexpr const char* TrMark(const char* text) {
    return text;
}
// The same text where it has to read differently in one place (the start-up question's answers
// "はい" and "いいえ" say what they do): the catalogue's entry of that context (msgctxt).
const char* TrIn(const char* context, const char* text);

// ---------------------------------------------------------------- the languages
// The game's own language, Japanese ("ja"), is index 0; the built-in catalogues follow in the
// order of their codes. An options screen cycles through them with these.
int LanguageCount();
const char* LanguageCode(int index);    // "ja", "en"; "" outside 0 .. LanguageCount() - 1
const char* LanguageName(int index);    // in that language itself: "日本語", "English"
int LanguageIndexOf(const char* code);  // -1 for a language the game does not have
// The language "auto" stands for: the system's (or the browser's) first preferred language when
// the game has it, English otherwise (Japanese when there is no English catalogue).
const char* LanguageOfSystem();
// Every text from now on, and every picture with words, in this language: the pictures already
// loaded are changed in place (their handles stay), so it may be called at any moment, between
// two frames. False, and nothing changes, for a code LanguageIndexOf does not know.
bool LanguageSet(const char* code);
const char* LanguageCurrent();  // "ja" until LanguageSet chose another
