// On the desktop pictures are decoded ahead on a worker thread.
#include "platform/gfx/picture_prefetch.h"

bool PrefetchWorkerPossible() {
    return true;
}
