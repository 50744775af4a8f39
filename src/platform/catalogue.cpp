// Until a language other than the game's own is loaded, every text is shown as written.
#include "platform/catalogue.h"

const char* Tr(const char* text) { return text; }
