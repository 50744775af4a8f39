// The defeated-count digit pictures, shared by the status display and the section tally.
#include "player/player.h"

int hit_digit_images[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
