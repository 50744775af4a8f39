// The program entry, the scene machine, the fades and the play frame's draw order.
#pragma once

int GameMain(int argc, char** argv);
void DrawFrame();
void FadeRampTo(int next_scene);
void EndingRamp();
