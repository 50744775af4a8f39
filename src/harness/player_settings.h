// The player's own settings around the command line: which settings file a run reads, where the
// pad mappings are, and handing what they say to the kit.
#pragma once

#include <string>

#include "harness/command_line.h"
#include "harness/settings_file.h"
#include "platform/kit_harness.h"

// The player's settings folder: $XDG_CONFIG_HOME/raxbane, else ~/.config/raxbane; "" if neither
// can be told.
std::string PlayerConfigFolder();

// A run of the harness (--headless, --input, --bot): it never depends on a player's files, nor on
// the system's language.
bool IsHarnessRun(const CommandLine& command_line);

// The settings file of this run: --settings, else the player's own, except in a harness run
// (--headless, --input, --bot), which never depends on a player's files; "" for none.
std::string SettingsFileOf(const CommandLine& command_line);

// Reads the run's settings file, prints every complaint about it on standard error, and puts what
// it says into the kit's options (the command line's screen choice wins), the kit and the options
// screen.
// The language "auto" stands for: the system's in play, the game's own (Japanese) in a harness
// run, so that no test depends on the machine's locale.
const char* AutoLanguage(const CommandLine& command_line);

void UsePlayerSettings(const CommandLine& command_line, KitOptions& kit);

// After every frame: hands what the options screen changed to the kit, and writes the settings
// file when the screen asks (never in a run without one). A save that fails is one line on
// standard error and on the screen; the game goes on with the settings in effect.
void PlayerSettingsFrame();
