// The start values of each boss, written by scene 13 after the boss record was cleared.
#include "bosses/boss_cast.h"
#include "bosses/boss_steps.h"

namespace {

struct BossStart {
    double x, y;
    int hp;
    double box_w, box_h;
    Box box;
    ProbeCircle feet[2];
    unsigned char ignore_terrain;
};

constexpr BossStart boss_starts[4] = {
    // first boss: 40 wide on the ground
    {700, 404, 500, 40, 75, {680, 364, 720, 439}, {{680, 439, 10}, {720, 439, 10}}, 0},
    // second boss, also the third's start
    {700, 404, 500, 50, 96, {675, 356, 725, 452}, {{680, 444, 10}, {720, 444, 10}}, 0},
    // fourth boss
    {700, 404, 600, 50, 96, {675, 356, 725, 452}, {{680, 444, 10}, {720, 444, 10}}, 0},
    // fifth boss: higher up and flying
    {700, 204, 600, 50, 96, {675, 156, 725, 252}, {{680, 244, 10}, {720, 244, 10}}, 1},
};
static_assert(sizeof boss_starts / sizeof boss_starts[0] == 4);

void BossStartFrom(const BossStart& start) {
    boss.x = start.x;
    boss.y = start.y;
    boss.hp = start.hp;
    boss.hp_max = start.hp;
    boss.box_w = start.box_w;
    boss.box_h = start.box_h;
    boss.box = start.box;
    boss.foot_circles[0] = start.feet[0];
    boss.foot_circles[1] = start.feet[1];
    boss.ignore_terrain = start.ignore_terrain;
    boss.state = BOSS_FIGHTING;
    boss.facing = 0;
    boss.pose = POSE_STAND;
    boss.anim_counter = 0;
    BossFightClear();
}

}  // namespace

void BossSetup1() {
    BossStartFrom(boss_starts[0]);
}
void BossSetup2() {
    BossStartFrom(boss_starts[1]);
}
void BossSetup4() {
    BossStartFrom(boss_starts[2]);
}
void BossSetup5() {
    BossStartFrom(boss_starts[3]);
}
