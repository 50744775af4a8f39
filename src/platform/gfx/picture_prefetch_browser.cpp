// A browser page has no threads: every picture is decoded when it is loaded.
#include "platform/gfx/picture_prefetch.h"

bool PrefetchWorkerPossible() {
    return false;
}
