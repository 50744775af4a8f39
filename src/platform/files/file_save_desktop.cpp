// On the desktop a saved file is on the disk once it is renamed: nothing more to persist.
#include "platform/file_save.h"

void KitPersistSavedFiles() {}
