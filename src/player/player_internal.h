// What the heroine's files share among themselves: button reads and sound requests.
#pragma once

#include "audio/audio.h"
#include "input/input.h"
