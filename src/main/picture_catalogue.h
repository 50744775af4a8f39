// Every picture the game loads, as it loads it: the start-up's shared pictures and each stage's
// own, spelled out from the picture table (numbered sets one path per number) in name order. The
// kit decodes these ahead of need, and nothing else that lies in dat/img/.
#pragma once

// The paths, built on the first call and kept for the whole run (the kit holds on to them).
const char* const* PictureCatalogue();
int PictureCatalogueCount();
