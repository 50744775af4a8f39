// What every fuzz target shares: a scratch data folder the game reads its files from.
#pragma once

#include <cstddef>
#include <cstdint>

// Makes the scratch data folder on the first call and points the kit at it (headless, so a
// message box only prints). Then writes the bytes to the game path given, under that folder.
void WriteGameFile(const char* game_path, const uint8_t* data, size_t size);

// The scratch folder's dat/ takes the game's own pictures, sounds, music and stage files (links to
// the build's generated data, FUZZ_GAME_DATA or the build folder given at configure time, and the
// repository's stage files); spawn files stay the target's to write. Then the kit is started
// headless with drawing on, so every draw goes through SDL's software renderer.
void StartDrawingKitWithGameData();
// The same kit, drawing, over the scratch folder alone (for targets that write every file they load).
void StartDrawingKit();
