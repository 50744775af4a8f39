// The frame loop in a browser page. A page cannot wait; it is called back once per animation
// frame of the display, and each callback runs the updates the 60-per-second schedule says are
// due (none on a fast display between two due updates, several on a slow one) and draws only the
// last of them, which is the picture the display shows. Headless, the updates follow each other
// as on the desktop.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/kit_harness.h"
#include "platform/window/frame_loop_backend.h"
#include "platform/window/update_clock.h"

namespace {

struct BrowserLoop {
    KitFrameStep step = nullptr;
    KitLoopEnd end = nullptr;
    UpdateClock clock;
    bool running = false;
    bool pause_requested = false;
    double updates = 0;  // updates run since the page started the game
};
BrowserLoop browser_loop;

void EndBrowserLoop() {
    browser_loop.running = false;
    emscripten_cancel_main_loop();
    browser_loop.end();
    // The page covers the stopped game with its own word.
    EM_ASM(if (Module.onGameEnd) Module.onGameEnd(););
}

bool RunBrowserUpdates(int count) {
    const bool going = RunUpdates(browser_loop.step, count);
    browser_loop.updates += count;
    if (!going) EndBrowserLoop();
    return going;
}

void AnimationCallback() {
    const int due = UpdateClockDue(browser_loop.clock, emscripten_get_now());
    if (due > 0) RunBrowserUpdates(due);
}

// A hidden page gets no animation callbacks. Play is paused at once, as the pause button would:
// one update takes the request and a second draws the pause menu, which is what the player finds
// on return. The schedule starts again on every change, so no time is made up either way.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    browser_loop.clock = UpdateClock{};
    if (!browser_loop.running || !event->hidden) return EM_FALSE;
    browser_loop.pause_requested = true;
    if (RunBrowserUpdates(1)) RunBrowserUpdates(1);
    return EM_FALSE;
}

}  // namespace

bool FrameLoopHandedOver(KitFrameStep step, KitLoopEnd end) {
    if (KitGetOptions().headless) return false;
    browser_loop = BrowserLoop{step, end, UpdateClock{}, true, false, 0};
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    // 0: called at the display's rate through the browser's animation frames. Returns at once;
    // the page keeps running the callbacks.
    emscripten_set_main_loop(AnimationCallback, 0, 0);
    return true;
}

bool KitTakePauseRequest() {
    const bool requested = browser_loop.pause_requested;
    browser_loop.pause_requested = false;
    return requested;
}

bool KitProgramCanEnd() {
    return KitGetOptions().headless;
}

// The page's test reads the game's own count of updates.
extern "C" EMSCRIPTEN_KEEPALIVE double KitPageUpdates() {
    return browser_loop.updates;
}
