// What the frame hands the effects: where the actors they ride with stand, and the pictures
// and offsets they are drawn with.
#pragma once

#include "effects/effects.h"

// The heroine's and the boss's centres and speeds as they are now.
EffectAnchors EffectAnchorsNow();
// The slash sheets, the stage's boss slash frames and the boss sprite's offset as they are now.
EffectDrawSources EffectDrawSourcesNow();
