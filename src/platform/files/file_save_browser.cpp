// A browser page keeps the player's files on IndexedDB: what a save changed is copied there at once.
#include <emscripten.h>

#include "platform/file_save.h"

void KitPersistSavedFiles() {
    // The page mounts the player's folders on IndexedDB; copy what changed there now.
    // The macro's body is JavaScript, which the formatter would break apart.
    // clang-format off
    EM_ASM(if (typeof FS != 'undefined' && FS.syncfs) FS.syncfs(false, function(err) {}););
    // clang-format on
}
