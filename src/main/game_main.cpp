// The start-up question, the kit and the frame loop.
#include "main/game_main.h"

#include "audio/audio.h"
#include "input/input.h"
#include "main/picture_catalogue.h"
#include "main/scenes.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "screens/screens.h"
#include "world/world.h"

namespace {

// Window or full screen, the title and the mode, then the kit. False when the kit cannot start.
bool StartUp(int window_mode) {
    if (window_mode < 0) {
        const int answer =
            MessageBoxA("フルスクリーンモードで起動しますか?", "スクリーン設定", MB_KIND_YESNO_QUESTION);
        window_mode = answer == MB_ANSWER_NO ? 0 : 1;
    }
    if (window_mode == 0) ScreenSetWindowed(1);
    WindowSetTitle("ラクスベイン");
    ScreenSetMode(800, 600, 32, 60);
    if (MediaInit() == -1) return false;
    return ScreenSetTarget(-2) == 0;
}

long long frame_count = 0;
long long frame_limit = -1;  // -1 for none
FrameHooks hooks;

// One frame; false when the loop ends: the window closed, a scene ended the program or the
// frame limit was reached.
bool RunFrame() {
    if (frame_limit >= 0 && frame_count >= frame_limit) return false;
    const long long frame = frame_count;
    if (MediaProcessMessages() != 0) return false;
    if (ScreenClear() != 0) return false;
    if (hooks.before_input) hooks.before_input(frame);
    SampleInput();
    if (hooks.after_input) hooks.after_input(frame);
    for (int& request : sound_requests) request = 0;
    const int ran_scene = scene;
    if (!RunScene()) return false;  // the rest of that frame does not run
    if (hooks.after_scene) hooks.after_scene(ran_scene);
    PlayRequestedSounds();
    PauseStep();
    MusicStep();
    if (hooks.end_of_frame) hooks.end_of_frame(frame, ran_scene);
    ScreenPresent();
    ++frame_count;
    return true;
}

void EndOfLoop() {
    MediaEnd();
    if (hooks.after_loop) hooks.after_loop();
}

}  // namespace

bool GameMain(int window_mode, long long frames, const FrameHooks& frame_hooks) {
    GfxSetPictureCatalogue(kPictureCatalogue, kPictureCatalogueCount);
    if (!StartUp(window_mode)) return false;
    frame_count = 0;
    frame_limit = frames;
    hooks = frame_hooks;
    KitRunFrames(RunFrame, EndOfLoop);
    return true;
}
