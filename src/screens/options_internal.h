// What the options screen's two pages share.
#pragma once

#include "screens/menu_panel.h"

// A setting changed (with what the caller must do after the frame): Back will save.
void OptionsNoteChange(int requests);
// The picture behind the panel (the title, or the paused game), dimmed.
void OptionsDrawBackdrop();
// One line centred below the panel: a hint, or a failed save.
void OptionsDrawFoot(const MenuPanelLayout& layout, const char* text, unsigned colour);

// The keyboard keys page.
void OptionsKeysOpen();
void OptionsKeysClose();
void OptionsKeysInput();
void OptionsKeysDraw();
