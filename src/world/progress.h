// The game's progress through its scenes, and the fade state.
#pragma once

enum : int {
    SCENE_BOOT = 0,
    SCENE_RESET_GAME = 1,
    SCENE_TO_LOGO = 2,
    SCENE_LOGO = 4,
    SCENE_TITLE = 5,
    SCENE_KEY_CONFIG = 6,
    SCENE_OPTIONS = 7,
    SCENE_STAGE_LOAD = 9,
    SCENE_SECTION_START = 10,
    SCENE_SECTION = 11,
    SCENE_SECTION_CLEAR = 12,
    SCENE_BOSS_START = 13,
    SCENE_BOSS = 14,
    SCENE_STAGE_CLEAR = 17,
    SCENE_NEXT_STAGE = 19,
    SCENE_NEXT_SECTION = 20,
    SCENE_GAME_OVER = 25,
    SCENE_EXIT = 26,
    SCENE_PAUSED_SECTION = 27,
    SCENE_PAUSED_BOSS = 28,
    SCENE_ENDING = 29,
    SCENE_RECORDS = 30,
    SCENE_PRACTICE = 31,
    SCENE_PRACTICE_RESULT = 32,
    SCENE_REPLAYS = 33,
    SCENE_COUNT = 34,
};

struct Progress {
    int scene;
    int scene_timer;
    int stage_no;    // 0..4 in play, 5 after the last stage
    int section_no;  // 0..2 sections, 3 the boss fight
    int fade_level;
    int fade_counter;
    int score_total;
    int section_spawn_count;
};
