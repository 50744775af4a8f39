// Empty screens until the menus land.
#include "screens/screens.h"

// These names are also defined in screen_images.cpp, so a program can link only one of the two
// files.
int logo_image = -1;
int gameover_image = -1;
int title_back_image = -1;

void LoadTitleImages() {}
void LoadScreenImages() {}
void LoadClearImages() {}
void LoadConfigImages() {}
void CreateFonts() {}
void TitleMenu() {}
void PauseStep() {}
void TallyScreen() {}
void EndingScreen() {}
void KeyConfigScreen() {}
