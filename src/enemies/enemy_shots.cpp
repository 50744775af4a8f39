// The enemies' shot groups: started once per section by a kind script, they then fire by
// themselves from their enemy's position and move every shot they have fired.
#include <cmath>
#include <cstring>

#include "enemies/enemies.h"
#include "platform/game_math.h"
#include "platform/kit.h"
#include "player/player.h"
#include "world/game_pi.h"

namespace {

constexpr int kShotMaxAge = 300;
constexpr double kShotSpeed = 5;
constexpr int kFanShots = 10;
constexpr double kFanFirstOffset = -0.7853981575;  // 45 degrees before the heroine
constexpr double kFanStep = 0.15707963149999998;   // 9 degrees between shots
// A shot leaves the play area 60 pixels before the right edge and 20 before the bottom.
constexpr double kAreaLeft = -100, kAreaTop = -100, kAreaRight = 740, kAreaBottom = 580;

// A freshly fired shot from the group's enemy; the fields firing does not set keep their values.
void Fire(int g, int i, double angle) {
    EnemyShot& shot = shot_groups[g].shots[i];
    shot.x = enemies[g].x;
    shot.y = enemies[g].y;
    shot.alive = 1;
    shot.age = 0;
    shot.angle = angle;
    shot.max_age = kShotMaxAge;
    shot.speed = kShotSpeed;
}

}  // namespace

const ShotFireRoutine shot_group_kinds[2] = {
    ShotFireSingle,  // 0: one shot aimed at the heroine, in the frame of the start
    ShotFireFan,     // 1: ten shots sweeping across her, one every second frame
};
static_assert(sizeof shot_group_kinds / sizeof shot_group_kinds[0] == 2);

// A group not started since the last clear has fired nothing: its record is still all zero. So
// only started groups are cleared, and a section start does not write (nor, the first time, fault
// in) the twelve megabytes of every group's empty shots.
void ShotGroupsClear() {
    for (EnemyShotGroup& group : shot_groups) {
        if (group.state != 0) std::memset(static_cast<void*>(&group), 0, sizeof group);
    }
}

// A slot's group starts once per section: a later enemy in the same slot fires nothing.
void ShotGroupStart(int slot, int group_kind) {
    if (slot < 0 || slot >= kShotGroupCount) return;
    EnemyShotGroup& group = shot_groups[slot];
    if (group.state != 0) return;
    group.state = 1;
    group.counter = 0;
    group.group_kind = group_kind;
    group.owner = slot;
}

double ShotAimAngle(int g) {
    const Enemy& owner = enemies[shot_groups[g].owner];
    return MathAtan2(player.y - owner.y, player.x - owner.x);
}

int ShotFreeSlot(int g) {
    for (int i = 0; i < kShotsPerGroup; ++i) {
        if (shot_groups[g].shots[i].alive == 0) return i;
    }
    return -1;
}

void ShotFireSingle(int g) {
    const EnemyShotGroup& group = shot_groups[g];
    if (group.state <= 0 || group.counter != 0) return;
    const int i = ShotFreeSlot(g);
    if (i < 0) return;
    Fire(g, i, ShotAimAngle(g));
}

// Each shot of the fan is aimed afresh from where the enemy is in its frame.
void ShotFireFan(int g) {
    const EnemyShotGroup& group = shot_groups[g];
    if (group.state <= 0) return;
    for (int c = 0; c < kFanShots; ++c) {
        if (group.counter != 2 * c) continue;
        const int i = ShotFreeSlot(g);
        if (i < 0) continue;
        Fire(g, i, ShotAimAngle(g) + kFanFirstOffset + c * kFanStep);
    }
}

// The age advances twice per frame, so a shot that stays in the area lives 150 frames.
void ShotGroupMove(int g) {
    for (EnemyShot& shot : shot_groups[g].shots) {
        if (shot.alive <= 0) continue;
        shot.x += MathCos(shot.angle) * shot.speed;
        shot.y += MathSin(shot.angle) * shot.speed;
        shot.age += 1;
        shot.box.left = shot.x - shot.box_w * 0.5;
        shot.box.top = shot.y - shot.box_h * 0.5;
        shot.box.right = shot.x + shot.box_w * 0.5;
        shot.box.bottom = shot.y + shot.box_h * 0.5;
        if (shot.x < kAreaLeft || shot.x > kAreaRight || shot.y < kAreaTop || shot.y > kAreaBottom) {
            shot.alive = 0;
        }
        shot.age += 1;
        if (shot.age > shot.max_age) shot.alive = 0;
    }
}

void ShotGroupsUpdate() {
    for (int g = 0; g < kShotGroupCount; ++g) {
        EnemyShotGroup& group = shot_groups[g];
        if (group.state <= 0) continue;
        // Only kinds 0 and 1 are ever requested; any other kind fires nothing but still moves.
        if (group.group_kind >= 0 && group.group_kind < 2) shot_group_kinds[group.group_kind](g);
        ShotGroupMove(g);
        group.counter += 1;
    }
}

// The shot picture points backwards along the flight, hence the half turn.
void ShotGroupsDraw() {
    GfxSetFilter(FILTER_BILINEAR);
    ForEachLiveShot([](int, int, const EnemyShot& shot) {
        if (shot.alive != 1) return;
        GfxDrawRotated(static_cast<float>(shot.x), static_cast<float>(shot.y), 1.0, shot.angle - kPi,
                       shot_picture, DRAW_TRANSPARENT, MIRROR_NONE);
    });
    GfxSetFilter(FILTER_NEAREST);
}
