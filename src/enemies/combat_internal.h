// What the hit, death and item files share: their sound requests and the box test.
#pragma once

#include "audio/audio.h"
#include "world/box.h"
