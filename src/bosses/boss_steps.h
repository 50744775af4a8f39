// The steps of the framework's boss update and drawing, each usable alone.
#pragma once

void BossPhysics();      // state step, terrain, gravity, screen margins, motion
void BossPlaceBoxes();   // hurt box and feet from x, y
void BossDyingUpdate();  // the defeat sequence up to the stage clear
void BossDrawHpBar();
void BossFightClear();  // zero action variables, boss objects and the special block (every set-up)
int BossPoseImage();    // the picture of the current pose and frame, -1 when the pose has none
