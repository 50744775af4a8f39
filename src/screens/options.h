// The options screen: the player's settings, chosen in the game. It only edits plain data; the
// caller (the harness) reads and writes the settings file, applies what the kit must apply and
// saves when the screen asks, after the frame.
#pragma once

// The roles whose keyboard key the player chooses, in this order.
enum : int {
    OPTION_KEY_LEFT,
    OPTION_KEY_RIGHT,
    OPTION_KEY_UP,
    OPTION_KEY_DOWN,
    OPTION_KEY_ATTACK,
    OPTION_KEY_JUMP,
    OPTION_KEY_SPECIAL,
    OPTION_KEY_PAUSE,
    OPTION_KEY_COUNT
};

// Every setting the screen shows. Play never depends on any of them.
struct PlayerOptions {
    int full_screen = 0;              // 0 window, 1 full screen
    double window_scale = 1.0;        // 1 to 4
    int ask_at_start = 1;             // 1: the start-up question chooses the screen
    int music_percent = 100;          // 0 to 100
    int effects_percent = 100;        // 0 to 100
    int keys[OPTION_KEY_COUNT] = {};  // each role's keyboard key (scan code; 0 = the game's own)
    int pad_attack = 4;               // pad buttons (4..15) the key configuration chose
    int pad_jump = 6;
    int pad_special = 5;
    int screen_shake = 1;     // 1 on
    int reduced_flashes = 0;  // 1: full-screen flashes softened and spaced out
    int language = -1;        // -1 the system's (auto), else the catalogue's language index
};

// What the caller must do after this frame (bits of options_requests, cleared by the caller).
enum : int {
    OPTIONS_APPLY = 1,  // screen mode, scale, volumes or keys changed: hand them to the kit
    OPTIONS_SAVE = 2,   // the player left the screen after a change: write the settings file
};

// The settings in effect. The caller fills them in at start and may read them at any time.
extern PlayerOptions player_options;
extern int options_requests;
// True while the keyboard keys page lists the keys: the caller lets every key report itself
// then, so that the key pressed is the one kept (and the page always answers to the arrows, Z and
// Escape).
extern bool options_keys_page_open;
// Where the options screen returns to and draws over.
extern bool options_over_pause;

// The game's own key of each role (scan codes).
extern const int kOptionDefaultKeys[OPTION_KEY_COUNT];

// A failed save, in one line, shown at the foot of the options screen until it is left ("" for
// none). The caller writes it.
void OptionsSetMessage(const char* text);
// The same line at the foot of the title or the pause menu for a few seconds after the options
// screen was left (drawing only).
void OptionsDrawNotice();

// Scene SCENE_OPTIONS (from the title) and, over a paused game, the pause step.
void OptionsScreen();
// Opens the screen: from the title (scene SCENE_OPTIONS) or over the paused game.
void OptionsOpen(bool over_pause);
// The key configuration's back item: its choice becomes the player's pad buttons.
void OptionsTakePadButtons(int attack, int jump, int special);
