// What every fuzz target shares: a scratch data folder the game reads its files from.
#pragma once

#include <cstddef>
#include <cstdint>

// Makes the scratch data folder on the first call and points the kit at it (headless, so a
// message box only prints). Then writes the bytes to the game path given, under that folder.
void WriteGameFile(const char* game_path, const uint8_t* data, size_t size);
