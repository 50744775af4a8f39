// What a practised player knows of each boss, read from the bosses' own action rows: the moments
// when standing near it asks to be hurt, where to wait them out, and the slash boxes it is about to
// lay down.
#include <algorithm>
#include <cmath>

#include "bosses/boss_action_table.h"
#include "bosses/bosses.h"
#include "bot/bot_geometry.h"
#include "bot/bot_internal.h"
#include "platform/kit.h"
#include "player/player.h"

namespace {

constexpr double kMiddleLeft = 400, kMiddleRight = 460;  // the dash to the middle swings between these

// Boxes that appear all at once are seen coming from the boss's moves, not from the box.
Box PlaceSlash(const BossStrike& slash, int due) {
    const double half_w = boss.box_w * 0.5;
    switch (slash.place) {
        case STRIKE_ON_SCREEN:
            return {slash.left, slash.top, slash.right, slash.bottom};
        case STRIKE_TO_MIDDLE:
            return {std::min(boss.x, kMiddleLeft) - half_w, boss.y + slash.top,
                    std::max(boss.x, kMiddleRight) + half_w, boss.y + slash.bottom};
        case STRIKE_IN_FRONT:
        case STRIKE_NONE:
            break;
    }
    // Where its run will have taken the boss by then.
    const double x = std::clamp(boss.x + boss.vx * due, 20.0, 780.0);
    const Box box{slash.left, slash.top, slash.right, slash.bottom};
    return boss.facing ? box.Moved(x, boss.y) : Box{x - box.right, boss.y + box.top, x, boss.y + box.bottom};
}

constexpr double kDashFrom = 150;  // further than this she dashes rather than walks

// The row of the action the boss runs, or has just ended.
const BossActionRow* CurrentRow() {
    return BossActionRowFor(stage_no, action_type);
}

const BossNearDanger* ActiveTell() {
    if (boss.state != BOSS_FIGHTING && boss.state != BOSS_GUARD && boss.state != BOSS_GUARD_RECOIL)
        return nullptr;
    const BossActionRow* row = CurrentRow();
    if (!row || !row->near.Any()) return nullptr;
    if (action_frame < row->near.from || action_frame > row->near.to) return nullptr;
    return &row->near;
}

}  // namespace

void MoveTowardX(BotKeys& keys, double x) {
    const double dx = x - player.x;
    if (std::fabs(dx) <= 4) return;
    const int dir = dx > 0 ? 1 : -1;
    if (!StepIsSafe(dir)) return;
    const int key = dir > 0 ? KEY_RIGHT : KEY_LEFT;
    const bool dashing = dir > 0 ? player.dash_right : player.dash_left;
    if (std::fabs(dx) > kDashFrom && player.on_ground && !dashing) {
        keys.Press(key);  // the double tap of a dash
    } else {
        keys.Hold(key);
    }
}

bool KeepClearOfBoss(BotKeys& keys) {
    const BossNearDanger* tell = ActiveTell();
    if (!tell) return false;
    if (tell->keep_away == 0) {
        MoveTowardX(keys, tell->safe_x);
        return true;
    }
    const bool right_of_boss = player.x > boss.x;
    const bool in_front = (boss.facing == 1) == right_of_boss;
    if (tell->front_only && !in_front) return false;
    if (std::fabs(player.x - boss.x) >= tell->keep_away) return true;
    const double spot = boss.x + (right_of_boss ? tell->keep_away : -tell->keep_away);
    MoveTowardX(keys, std::clamp(spot, 25.0, 775.0));
    return true;
}

int ForeseeSlashes(int horizon, ForeseenBox out[], int room) {
    if (boss.state != BOSS_FIGHTING && boss.state != BOSS_GUARD) return 0;
    const BossActionRow* row = CurrentRow();
    if (!row) return 0;
    int count = 0;
    for (const BossStrike& slash : row->strikes) {
        if (slash.place == STRIKE_NONE) continue;
        // Its own body is stopped by a stroke of hers; a slash box is not.
        const bool soft = slash.place == STRIKE_TO_MIDDLE;
        for (int frame = slash.first; frame <= slash.last && count < room; frame += slash.every) {
            const int due = frame - action_frame;
            if (due < 0 || due > horizon) continue;  // once made, the box itself is followed
            out[count++] = ForeseenBox{PlaceSlash(slash, due), std::max(due, 1), due + slash.lifetime, soft};
        }
    }
    return count;
}

// After its danger has passed, a strike only breaks the guard.
bool BossGuardHolds() {
    if (boss.state != BOSS_GUARD) return false;
    const BossActionRow* row = CurrentRow();
    return row && row->guards && action_frame <= row->near.to;
}
