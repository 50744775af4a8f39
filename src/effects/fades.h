// The fades of the whole screen: the logo, game-over and ending ramps and the fade to black of a
// lost life and of the screens' last frames. Each keeps its place in fade_counter, so only one fade
// runs at a time.
#pragma once

// One frame of the 180-frame fade to black (called by the heroine's death and the play frames).
void FadeOut();
// One frame of the logo's and the game over's ramp; moves to next_scene at its end, or at once
// when skip is true (the attack button held).
void FadeRampTo(int next_scene, bool skip);
// One frame of the ending's ramp; the game starts over at its end.
void EndingRamp();
