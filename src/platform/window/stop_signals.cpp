// Ctrl+C, a kill and a closed terminal (SIGINT, SIGTERM, SIGHUP) end the game as a closed window
// does: the frame under way is finished, the next one does not start, and everything the run
// writes is completed. A second signal of the same kind, should the game not end, ends it at once.
#include <SDL.h>

#include <csignal>
#include <cstring>

#include "platform/kit_harness.h"

namespace {

volatile std::sig_atomic_t stop_signal = 0;

extern "C" void NoteStopSignal(int signal_number) {
    stop_signal = signal_number;
}

}  // namespace

void KitCatchStopSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SDL's own would turn SIGINT into a quit event only
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // Blocking calls go on after the signal; the one after it is the system's again.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the game was started to ignore (nohup, a background job) stays ignored.
        struct sigaction before;
        if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal_number, &action, nullptr);
    }
}

int KitStopSignal() {
    return stop_signal;
}
