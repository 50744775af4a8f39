// The bosses' actions as rows of data: which draws choose each action, how long it runs, the routine
// of its frames, and when and where it is dangerous to stand. The bosses choose and play their
// actions from these rows; anyone who wants to read a boss (the bot does) reads the same rows.
#pragma once

#include <cstddef>

using BossActionBody = void (*)(int f);  // the steps of action frame f
using BossActionAfter = void (*)();      // work after the frame counter moved, the last frame included

// A stretch of the action in which a heroine within reach of the boss is hurt or caught.
struct BossNearDanger {
    int from, to;      // first and last action frame; to < from when the action has none
    double keep_away;  // out of reach at this distance in x from the boss's centre, or
    double safe_x;     // (keep_away 0) out of reach only near this x
    bool front_only;   // only the ground the boss faces is in reach

    constexpr bool Any() const { return from <= to; }
};

// Where a hit box the action lays down stands.
enum BossStrikePlace {
    STRIKE_NONE,       // no box in this slot
    STRIKE_ON_SCREEN,  // the box stands where it is written
    STRIKE_IN_FRONT,   // from the boss's centre as it faces right, mirrored when it faces left
    STRIKE_TO_MIDDLE,  // the boss's own body (its heights written) on its dash to the middle and back
};

// Hit boxes the action makes on set frames, each standing `lifetime` frames.
struct BossStrike {
    BossStrikePlace place;
    int first, last, every;  // the action frames that make one
    int lifetime;
    double left, top, right, bottom;
};

struct BossActionRow {
    int first_draw, last_draw;  // the draws 0..9 of action_type that choose it
    BossActionBody body;
    int length;             // frames the action runs
    BossActionAfter after;  // nullptr when nothing follows the frames
    bool guards;            // puts the boss in its guard, which turns strikes aside
    BossNearDanger near;    // when standing close asks to be hurt
    BossStrike strikes[2];  // the hit boxes it lays down, in the order it makes them
};

// The fillers of a row that has no near danger, or fewer strikes than it has room for.
constexpr BossNearDanger kNoNearDanger{0, -1, 0, 0, false};
constexpr BossStrike kNoStrike{};

// One boss's rows, in the order of their draws.
struct BossActionTable {
    const BossActionRow* rows;
    std::size_t count;
};

// The rows of each stage's boss, indexed by stage_no.
extern const BossActionTable* const boss_action_tables[5];

// The row the boss of `stage` plays under the draw `type`; nullptr when there is none.
const BossActionRow* BossActionRowFor(int stage, int type);

// Whether a boss's rows give every draw 0..9 exactly one action, in order.
constexpr bool BossRowsCoverDraws(const BossActionRow* rows, std::size_t count) {
    int next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].first_draw != next || rows[i].last_draw < rows[i].first_draw) return false;
        next = rows[i].last_draw + 1;
    }
    return next == 10;
}
