// Any spawn file, played: a section of a few hundred frames through the whole frame path
// (spawning, enemy kinds, shots, deaths, items, effects, drawing into SDL's software renderer)
// with the game's own bot at the keys. The first byte chooses the stage, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "audio/audio.h"
#include "bot/bot.h"
#include "fuzz_support.h"
#include "input/input.h"
#include "main/scenes.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "screens/screens.h"
#include "stage/stage.h"
#include "world/world.h"

namespace {

constexpr int kSectionFrames = 300;

// The boot scene's assets, then every stage's pictures, once for the whole run (a stage load
// adds pictures that are never released, as in the game).
void BootOnce() {
    static const bool booted = [] {
        StartDrawingKitWithGameData();
        WorldReset();
        scene = SCENE_BOOT;
        RunScene();
        for (int stage = 0; stage < 5; ++stage) stage_loaders[stage]();
        return true;
    }();
    (void)booted;
}

void PlayFrame() {
    unsigned char keys[256];
    ScreenClear();
    BotFrame(keys);
    KitSetScriptedInput(keys, 0, 0);
    SampleInput();
    for (int& request : sound_requests) request = 0;
    RunScene();
    PlayRequestedSounds();
    PauseStep();
    MusicStep();
    ScreenPresent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    BootOnce();
    stage_no = data[0] % 5;
    section_no = 0;
    char path[64];
    std::snprintf(path, sizeof path, "dat/csv/honban/stage%d-0.csv", stage_no);
    WriteGameFile(path, data + 1, size - 1);
    std::snprintf(path, sizeof path, "dat/mapdat/stage%dmap.txt", stage_no + 1);
    ReadTerrainFile(path);
    PlayerNewGame();
    BotStart();
    music_state = MUSIC_PLAYING;
    scene = SCENE_SECTION_START;
    for (int frame = 0; frame < kSectionFrames; ++frame) PlayFrame();
    return 0;
}
