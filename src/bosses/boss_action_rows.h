// A boss's actions as a table indexed by the draw 0..9 that picks them.
#pragma once

#include "audio/audio.h"
#include "bosses/boss_cast.h"

struct BossActionRow {
    BossActionBody body;  // the steps of action frame f
    int length;           // frames the action runs
};
using BossActionRows = BossActionRow[10];

// The chooser of a boss whose actions are all table rows: a new draw only when none runs, and the
// first frame of the new action stepped at once.
inline void BossChooseFromRows(const BossActionRows& rows) {
    BossChooseAction();
    BossRunAction(rows[action_type].body, rows[action_type].length);
}
