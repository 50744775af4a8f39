// The start-up question, the kit and the frame loop.
#include "main/game_main.h"

#include "audio/audio.h"
#include "input/input.h"
#include "main/picture_catalogue.h"
#include "main/scenes.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "records/run.h"
#include "screens/screens.h"
#include "world/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's test reads which scene runs and where the heroine stands.
extern "C" EMSCRIPTEN_KEEPALIVE int GamePageScene() {
    return scene;
}
extern "C" EMSCRIPTEN_KEEPALIVE double GamePageHeroineX() {
    return player.x;
}
#endif

namespace {

// Window or full screen, the title and the mode, then the kit. False when the kit cannot start.
bool StartUp(int window_mode) {
    if (window_mode < 0) {
        // TRANSLATORS: the start-up question, in a message box before the game's window opens.
        const int answer = MessageBoxChoose(Tr("フルスクリーンモードで起動しますか?"),
                                            // TRANSLATORS: the start-up question's title bar.
                                            Tr("スクリーン設定"),
                                            // TRANSLATORS: the start-up question's answer that
                                            // starts full screen (a button: a few words).
                                            TrIn("start-up question", "はい"),
                                            // TRANSLATORS: the answer that starts in a window.
                                            TrIn("start-up question", "いいえ"));
        window_mode = answer == MB_ANSWER_NO ? 0 : 1;
    }
    if (window_mode == 0) ScreenSetWindowed(1);
    // TRANSLATORS: the game's name: the window's title, the title screen's logotype.
    WindowSetTitle(Tr("ラクスベイン"));
    ScreenSetMode(800, 600, 32, 60);
    if (MediaInit() == -1) return false;
    return ScreenSetTarget(-2) == 0;
}

// A browser page hidden during play pauses it, as the pause button would.
void PauseForHiddenPage() {
    if (!KitTakePauseRequest()) return;
    if (scene == SCENE_SECTION || scene == SCENE_BOSS) button_hold[button_map.pause & 15] = 1;
}

long long frame_count = 0;
long long frame_limit = -1;  // -1 for none
FrameHooks hooks;

// One frame, presented when `present`; false when the loop ends: the window closed, a scene ended
// the program or the frame limit was reached.
bool RunUpdate(bool present) {
    if (frame_limit >= 0 && frame_count >= frame_limit) return false;
    const long long frame = frame_count;
    if (MediaProcessMessages() != 0) return false;
    if (ScreenClear() != 0) return false;
    if (hooks.before_input) hooks.before_input(frame);
    SampleInput();
    PauseForHiddenPage();
    if (hooks.after_input) hooks.after_input(frame);
    for (int& request : sound_requests) request = 0;
    const int ran_scene = scene;
    if (!RunScene()) return false;  // the rest of that frame does not run
    RunWatchFrame(ran_scene);
    if (hooks.after_scene) hooks.after_scene(ran_scene);
    PlayRequestedSounds();
    PauseStep();
    MusicStep();
    if (hooks.end_of_frame) hooks.end_of_frame(frame, ran_scene);
    if (present) ScreenPresent();
    ++frame_count;
    return true;
}

bool RunFrame() {
    const int updates = hooks.updates_per_present ? hooks.updates_per_present() : 1;
    if (updates <= 0) {
        if (MediaProcessMessages() != 0) return false;
        ScreenClear();
        if (hooks.paused_frame) hooks.paused_frame();
        ScreenPresent();
        return true;
    }
    for (int i = 0; i < updates; ++i) {
        if (!RunUpdate(i + 1 == updates)) return false;
    }
    return true;
}

void EndOfLoop() {
    MediaEnd();
    if (hooks.after_loop) hooks.after_loop();
}

}  // namespace

bool GameMain(int window_mode, long long frames, const FrameHooks& frame_hooks) {
    GfxSetPictureCatalogue(PictureCatalogue(), PictureCatalogueCount());
    if (!StartUp(window_mode)) return false;
    frame_count = 0;
    frame_limit = frames;
    hooks = frame_hooks;
    KitRunFrames(RunFrame, EndOfLoop);
    return true;
}
