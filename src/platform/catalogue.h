// The catalogue of every text a player reads. Code writes the game's own Japanese text and shows
// Tr(text): the chosen language's translation of it, or the text itself when the catalogue has
// none (or the language is Japanese).
#pragma once

const char* Tr(const char* text);
