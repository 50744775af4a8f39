// What a practised player knows of each boss: the moments when standing near it asks to be
// hurt, and where to wait them out.
#include <algorithm>
#include <cmath>

#include "bosses/bosses.h"
#include "bot/bot_geometry.h"
#include "bot/bot_internal.h"
#include "platform/kit.h"
#include "player/player.h"

namespace {

struct Tell {
    int stage;                  // the boss's stage_no
    int first_type, last_type;  // the action draws it follows
    int from, to;               // action frames
    double keep_away;           // stand at least this far from the boss, or
    double stand_x;             // (when keep_away is 0) wait at this x
    bool front_only;            // only the ground the boss faces is dangerous
};

constexpr Tell kTells[] = {
    // Knife volleys at 160, 220 and 280, each with a second knife 20 frames later: from afar
    // there is time to jump over them.
    {1, 2, 3, 140, 300, 220, 0, false},
    // The time stop freezes her at 180: caught in a stroke she could not run when the knives fly.
    {1, 0, 1, 150, 180, 250, 0, false},
    // Two knives thrown from the top of a jump at 70 and 90.
    {1, 4, 6, 40, 110, 220, 0, false},
    // The dash slash: a 300 pixel box in front at 90, then a dash of about 330 pixels.
    {2, 2, 6, 60, 125, 360, 0, true},
    // The star: its trail reaches the ground only near x 175 and 575.
    {2, 7, 9, 230, 335, 0, 370, false},
    // Six slashes in front once the guard ends.
    {2, 0, 1, 285, 425, 150, 0, true},
};

// Boxes that appear all at once: seen coming from the boss's moves, not from the box.
enum SlashPlace {
    PLACE_ON_SCREEN,  // the box stands where it is written
    PLACE_IN_FRONT,   // from the boss's centre as it faces right, mirrored when it faces left
    PLACE_TO_MIDDLE,  // the boss's body (its heights written) on its dash to the middle and back
};

struct ForeseenSlash {
    int stage;
    int first_type, last_type;
    int first_frame, last_frame, every;  // the action frames that create one
    int lifetime;
    SlashPlace place;
    Box box;
    bool soft;  // a body a stroke of hers stops
};

constexpr ForeseenSlash kForeseenSlashes[] = {
    // The first boss's shockwave along the floor, and its dash to the middle as the wave goes.
    {0, 0, 2, 270, 270, 1, 20, PLACE_ON_SCREEN, {50, 470, 750, 490}, false},
    {0, 0, 2, 270, 270, 1, 20, PLACE_TO_MIDDLE, {0, -40, 0, 35}, true},
    {0, 5, 6, 60, 260, 100, 40, PLACE_IN_FRONT, {0, -80, 80, 40}, false},  // its slash after each dash
    {2, 2, 6, 90, 90, 1, 30, PLACE_IN_FRONT, {0, -32, 300, 32}, false},    // the third boss's dash slash
    {2, 0, 1, 300, 400, 20, 20, PLACE_IN_FRONT, {0, -45, 80, 45}, false},  // its slashes after the guard
};

constexpr double kMiddleLeft = 400, kMiddleRight = 460;  // the dash to the middle swings between these

Box PlaceSlash(const ForeseenSlash& slash, int due) {
    const double half_w = boss.box_w * 0.5;
    switch (slash.place) {
        case PLACE_ON_SCREEN:
            return slash.box;
        case PLACE_TO_MIDDLE:
            return {std::min(boss.x, kMiddleLeft) - half_w, boss.y + slash.box.top,
                    std::max(boss.x, kMiddleRight) + half_w, boss.y + slash.box.bottom};
        case PLACE_IN_FRONT:
            break;
    }
    // Where its run will have taken the boss by then.
    const double x = std::clamp(boss.x + boss.vx * due, 20.0, 780.0);
    return boss.facing ? slash.box.Moved(x, boss.y)
                       : Box{x - slash.box.right, boss.y + slash.box.top, x, boss.y + slash.box.bottom};
}

constexpr int kGuardingStage = 2;
constexpr int kGuardLastFrame = 425;  // after the slashes a strike only breaks the guard
constexpr double kDashFrom = 150;     // further than this she dashes rather than walks

const Tell* ActiveTell() {
    if (boss.state != BOSS_FIGHTING && boss.state != BOSS_GUARD && boss.state != BOSS_GUARD_RECOIL)
        return nullptr;
    for (const Tell& tell : kTells) {
        if (tell.stage == stage_no && action_type >= tell.first_type && action_type <= tell.last_type &&
            action_frame >= tell.from && action_frame <= tell.to)
            return &tell;
    }
    return nullptr;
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
    const Tell* tell = ActiveTell();
    if (!tell) return false;
    if (tell->keep_away == 0) {
        MoveTowardX(keys, tell->stand_x);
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
    int count = 0;
    for (const ForeseenSlash& slash : kForeseenSlashes) {
        if (slash.stage != stage_no || action_type < slash.first_type || action_type > slash.last_type)
            continue;
        for (int frame = slash.first_frame; frame <= slash.last_frame && count < room; frame += slash.every) {
            const int due = frame - action_frame;
            if (due < 0 || due > horizon) continue;  // once made, the box itself is followed
            out[count++] =
                ForeseenBox{PlaceSlash(slash, due), std::max(due, 1), due + slash.lifetime, slash.soft};
        }
    }
    return count;
}

bool BossGuardHolds() {
    return boss.state == BOSS_GUARD && stage_no == kGuardingStage && action_type <= 1 &&
           action_frame <= kGuardLastFrame;
}
