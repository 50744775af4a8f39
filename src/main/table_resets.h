// The tables emptied when a section or a boss fight starts and when a section ends.
#pragma once

void SectionStartReset();  // scene 10
void BossStartReset();     // scene 13
void SectionEndClear();    // scene 11, the frame scene_timer reaches 6000
