// The screens around play: logo, title, pause, tally, game over, ending, key configuration,
// records, practice and replays.
#pragma once

#include "records/records.h"
#include "world/world.h"

inline int& title_cursor = world.screens.title_cursor;
inline int& pause_cursor = world.screens.pause_cursor;
inline int& pause_capture = world.screens.pause_capture;
inline int& pause_capture_held = world.screens.pause_capture_held;
inline int& config_cursor = world.screens.config_cursor;
inline int (&pending_map)[5] = world.screens.pending_map;

void LoadTitleImages();
void LoadScreenImages();
void LoadClearImages();
void LoadConfigImages();
void CreateFonts();

void TitleMenu();                          // scene 5, after the title background
void PauseStep();                          // every frame, after the sound player
void PauseMenu();                          // scenes 27 and 28, from the pause step
void DrawMenu(const char* const items[]);  // items end with an empty text
void TallyScreen();                        // scene 12, after the play frame
void EndingScreen();                       // scene 29
void KeyConfigScreen();                    // scene 6
void KeyConfigAction();                    // the selected item's action, from KeyConfigScreen
void RecordsScreen();                      // the ten best, the endings seen, every stage's bests
bool PracticeScreen();                     // true when a stage's part was chosen (in run)
void PracticeResultScreen();               // after a practised part, cleared or lost
void ReplaysScreen();                      // the kept replays; choosing one asks the harness to play it
void ReplayKeepPrompt(int x, int y);       // "keep replay" on the ending, game over and practice result

// The pause menu's heading and items in the game's own words (shown through Tr).
constexpr int kPauseMenuItemCount = 4;
extern const char* const kPauseMenuItems[kPauseMenuItemCount + 1];  // ends with an empty text
extern const char* const kPauseMenuHeading;
