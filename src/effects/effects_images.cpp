// Effect pictures are loaded once at start-up; the tally screen's pictures come with them.
#include "effects/effects.h"

int tally_panel_image = -1;
int tally_label1_image = -1;
int tally_label2_image = -1;
int tally_prompt_image = -1;

void EffectsLoadImages() {}
