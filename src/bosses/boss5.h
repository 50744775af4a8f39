// The fifth boss's actions, each entered by its chooser; open to the tests.
#pragma once

void Boss5HoverDash();    // 130 frames: a bobbing dash toward the heroine
void Boss5Sweep();        // 240 frames: out through the top, back in from a side
void Boss5CornerShots();  // 420 frames: five aimed shots from a screen corner
void Boss5Pillar();       // 1150 frames: a pillar of light on the heroine from above the screen
void Boss5PillarStep();   // the pillar's growth, hold and shrink, every frame of the pillar action
