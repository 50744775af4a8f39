// Every picture the game loads, as it loads it: the start-up's shared pictures and each stage's
// own. The kit decodes these ahead of need, and nothing else that lies in dat/img/.
#pragma once

extern const char* const kPictureCatalogue[];
extern const int kPictureCatalogueCount;
