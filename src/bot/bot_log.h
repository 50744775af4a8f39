// What the bot went through in its game: per section the hits it took, the lives it lost and
// what it defeated, and how the game ended. Tools read it after a game to measure the sections
// and the bot's levels; the game itself never looks at it.
#pragma once

constexpr int kBotLogStages = 5;
constexpr int kBotLogParts = 4;  // the three sections and the boss fight

struct BotSectionLog {
    bool played;
    bool finished;   // its play time ran out (a section) or the boss fell
    int hits;        // times she was hurt, over every try
    int lives_lost;
    int defeated;    // the section's count when its play ended (of the last try)
    int scheduled;   // the enemies of its spawn file
};

struct BotGameLog {
    BotSectionLog parts[kBotLogStages][kBotLogParts];
    int score_total;      // when the game ended, or at the last frame seen
    bool ending_reached;
    bool game_over;
};

const BotGameLog& BotPlayLog();
// Notes this frame's state; called by the bot every frame.
void BotLogFrame();
// Starts an empty log.
void BotLogStart();
