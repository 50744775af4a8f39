// A boss's actions as a table indexed by the draw 0..9 that picks them, and the one routine that
// chooses, enters and steps them.
#pragma once

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "platform/kit.h"

struct BossActionRow {
    void (*body)(int f);  // the steps of action frame f
    int length;           // frames the action runs
};
using BossActionRows = BossActionRow[10];

// A new action is drawn only when none runs, and its first frame is stepped at once: there is no
// idle frame between two actions.
inline void BossRunAction(const BossActionRows& rows) {
    if (action_active == 0) action_type = RandInt(9);
    const BossActionRow& row = rows[action_type];
    if (action_active == 0) {
        action_active = 1;
        action_length = row.length;
        action_frame = 0;
    }
    if (action_active <= 0) return;
    const int f = action_frame;
    row.body(f);
    action_frame = f + 1;
    if (f + 1 >= action_length) action_active = 0;
}

inline void BossRequestSound(int slot) {
    sound_requests[slot] = 1;
}
