// One frame of each play scene: the section, its tally, the boss fight and the stage clear.
#pragma once

void SectionFrame();     // scene 11
void TallyFrame();       // scene 12
void BossFrame();        // scene 14
void StageClearFrame();  // scene 17

// Frames of a section: its handlers see scene_timer 1 to 5999.
inline constexpr int kSectionEndTime = 6000;
// Tally and stage clear: 680 frames, the last 180 fading to black.
inline constexpr int kScreenEndTime = 680;
inline constexpr int kFadeOutFrom = 500;
