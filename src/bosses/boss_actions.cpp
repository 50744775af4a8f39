// How a boss picks and plays its actions from its rows, and the steps its actions share.
#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "effects/effects.h"
#include "platform/kit.h"
#include "player/player.h"

// Plays a boss's actions one frame per call. When nothing is running a draw is taken, the table is
// searched for the first row whose range holds it, and that row's body gets the current frame
// number. The draw, running flag, length and frame counter are shared globals, so one action spans
// many calls and ends by clearing the flag. A draw that no row covers plays nothing, and the next
// call draws again.
void BossChooseAction() {
    // A running action keeps the draw that chose it; the next is drawn on the very next step.
    if (action_active == 0) action_type = RandInt(9);
}

int BossRunAction(BossActionBody body, int length) {
    if (action_active == 0) {
        action_active = 1;
        action_length = length;
        action_frame = 0;
    }
    if (action_active <= 0) return 0;
    const int f = action_frame;
    body(f);
    // Written from f, so a change the body makes to action_frame is overwritten. With length 3 the
    // body sees 0, 1 and 2, and the flag clears after 2.
    action_frame = f + 1;
    if (f + 1 >= action_length) action_active = 0;
    return 1;
}

int BossRunRow(const BossActionRow& row) {
    if (!BossRunAction(row.body, row.length)) return 0;
    if (row.after) row.after();
    return 1;
}

void BossChooseFromRows(const BossActionTable& table) {
    BossChooseAction();
    for (std::size_t i = 0; i < table.count; ++i) {
        const BossActionRow& row = table.rows[i];
        if (action_type < row.first_draw || action_type > row.last_draw) continue;
        BossRunRow(row);
        return;
    }
}

const BossActionRow* BossActionRowFor(int stage, int type) {
    if (stage < 0 || stage >= 5) return nullptr;
    const BossActionTable& table = *boss_action_tables[stage];
    for (std::size_t i = 0; i < table.count; ++i) {
        const BossActionRow& row = table.rows[i];
        if (type >= row.first_draw && type <= row.last_draw) return &row;
    }
    return nullptr;
}

int HeroineRightOfBoss() {
    // Strictly greater, so a heroine at exactly the boss's x counts as being on the left.
    return player.x - boss.x > 0 ? 1 : 0;
}

void BossStepTowardHeroine(double speed) {
    if (HeroineRightOfBoss()) {
        boss.facing = 1;
        boss.vx = speed;
    } else {
        boss.facing = 0;
        boss.vx = -speed;
    }
}

void BossJump(double v) {
    boss.hopping = 1;
    boss.vy = -v;
    boss.pose = POSE_JUMP;
    RequestSound(SOUND_BOSS_JUMP);
}

void BossFaceHeroine() {
    boss.facing = static_cast<unsigned char>(HeroineRightOfBoss());
}

void BossCharge() {
    boss.pose = POSE_CHARGE;
    StartBossChargeEmitter(boss.x, boss.y);
    RequestSound(SOUND_BOSS_CHARGE);
}
