// Shared between the bot's menu and fight halves.
#pragma once

struct BotKeys {
    unsigned char* down;        // this frame's keyboard
    const unsigned char* prev;  // what the bot held last frame

    void Hold(int key) { down[key] = 1; }
    // A fresh press: down only when it was up last frame, so repeated calls tap the key.
    void Press(int key) { down[key] = prev[key] ? 0 : 1; }
};

// One frame of play in a section or a boss fight.
void BotFight(BotKeys& keys);
