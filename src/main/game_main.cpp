// Placeholder entry until the scene machine lands.
#include "main/game_main.h"

int GameMain(int, char**) { return 0; }
void DrawFrame() {}
void FadeRampTo(int) {}
void EndingRamp() {}
void FadeOut() {}
