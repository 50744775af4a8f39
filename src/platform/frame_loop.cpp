// The frame loop. On the desktop, and headless anywhere, the frames simply follow each other:
// a window's presents wait for the display. A browser page cannot wait; it is called back once
// per animation frame of the display, and a callback runs a game frame whenever the 60-per-second
// schedule says one is due.
#include "platform/kit_harness.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/update_clock.h"
#endif

namespace {

#ifdef __EMSCRIPTEN__
struct BrowserLoop {
    KitFrameStep step = nullptr;
    KitLoopEnd end = nullptr;
    UpdateClock clock;
};
BrowserLoop browser_loop;

void AnimationCallback() {
    if (!UpdateClockDue(browser_loop.clock, emscripten_get_now())) return;
    if (browser_loop.step()) return;
    emscripten_cancel_main_loop();
    browser_loop.end();
    // The page covers the stopped game with its own word.
    EM_ASM(if (Module.onGameEnd) Module.onGameEnd(););
}
#endif

}  // namespace

void KitRunFrames(KitFrameStep step, KitLoopEnd end) {
#ifdef __EMSCRIPTEN__
    if (!KitGetOptions().headless) {
        browser_loop = BrowserLoop{step, end, UpdateClock{}};
        // 0: called at the display's rate through the browser's animation frames. Returns at once;
        // the page keeps running the callbacks.
        emscripten_set_main_loop(AnimationCallback, 0, 0);
        return;
    }
#endif
    while (step()) {
    }
    end();
}
