// The screens around play: logo, title, pause, tally, game over, ending, key configuration.
#pragma once

#include "main/world.h"

inline int& title_cursor = world.screens.title_cursor;
inline int& pause_cursor = world.screens.pause_cursor;
inline int& pause_capture = world.screens.pause_capture;
inline int& config_cursor = world.screens.config_cursor;
inline int (&pending_map)[5] = world.screens.pending_map;

// Pictures shared with the scene machine.
extern int logo_image;
extern int gameover_image;
extern int title_back_image;

void LoadTitleImages();
void LoadScreenImages();
void LoadClearImages();
void LoadConfigImages();
void CreateFonts();

void TitleMenu();        // scene 5, after the title background
void PauseStep();        // every frame, after the sound player
void TallyScreen();      // scene 12, after the play frame
void EndingScreen();     // scene 29
void KeyConfigScreen();  // scene 6
