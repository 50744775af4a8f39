// The boss framework: set-ups, physics, strikes, pauses, defeat, pools and the action mechanism.
#include <vector>

#include "boss_support.h"
#include "contacts/contacts.h"

namespace {

// The box and foot values follow from the start position. The first boss's box of 40 x 75 around
// (700, 404) reaches 20 to either side, 40 up (364) and 35 down (439); the 50 x 96 boxes reach 25
// to either side and 48 up and down (404 - 48 = 356, 404 + 48 = 452).
struct SetupCase {
    const char* name;
    BossRoutine setup;
    double x, y;
    int hp;
    double box_w, box_h;
    double left, top, right, bottom;
    double foot_y;
    int ignore_terrain;
};

TEST_F(BossTest, EverySetUpWritesItsStartValuesAndClearsTheFight) {
    const SetupCase cases[] = {
        {"first", BossSetup1, 700, 404, 500, 40, 75, 680, 364, 720, 439, 439, 0},
        {"second", BossSetup2, 700, 404, 500, 50, 96, 675, 356, 725, 452, 444, 0},
        {"fourth", BossSetup4, 700, 404, 600, 50, 96, 675, 356, 725, 452, 444, 0},
        {"fifth", BossSetup5, 700, 204, 600, 50, 96, 675, 156, 725, 252, 244, 1},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        BossReset();
        // Every field the set-up must clear is first given a leftover value, as if another fight
        // had been cut short.
        action_active = action_length = action_frame = action_type = 7;
        boss_objects[5].alive = 1;
        special_objects[9].state = 1;
        special_active = 1;
        special_counter = 40;
        c.setup();
        EXPECT_EQ(boss.state, BOSS_FIGHTING);
        EXPECT_EQ(boss.x, c.x);
        EXPECT_EQ(boss.y, c.y);
        EXPECT_EQ(boss.hp, c.hp);
        EXPECT_EQ(boss.hp_max, c.hp);
        EXPECT_EQ(boss.box_w, c.box_w);
        EXPECT_EQ(boss.box_h, c.box_h);
        EXPECT_EQ(boss.box.left, c.left);
        EXPECT_EQ(boss.box.top, c.top);
        EXPECT_EQ(boss.box.right, c.right);
        EXPECT_EQ(boss.box.bottom, c.bottom);
        // The foot circles stand 20 to either side of the centre for each boss, also for those
        // whose box is 25 wide on a side.
        EXPECT_EQ(boss.foot_circles[0].x, 680);
        EXPECT_EQ(boss.foot_circles[1].x, 720);
        EXPECT_EQ(boss.foot_circles[0].y, c.foot_y);
        EXPECT_EQ(boss.foot_circles[1].y, c.foot_y);
        EXPECT_EQ(boss.foot_circles[1].r, 10);
        EXPECT_EQ(boss.ignore_terrain, c.ignore_terrain);
        EXPECT_EQ(boss.facing, 0);
        EXPECT_EQ(boss.pose, POSE_STAND);
        EXPECT_EQ(boss.vx, 0);
        EXPECT_EQ(boss.head_circle.r, 0);
        // Untouched, the four leftovers of 7 would add up to 28.
        EXPECT_EQ(action_active + action_length + action_frame + action_type, 0);
        EXPECT_EQ(boss_objects[5].alive, 0);
        EXPECT_EQ(special_objects[9].state, 0);
        EXPECT_EQ(special_active, 0);
        EXPECT_EQ(special_counter, 0);
    }
    // Stages 2 and 3 start the same boss record.
    EXPECT_EQ(boss_setups[1], boss_setups[2]);
}

// The fall adds half a pixel in one frame, the floor puts the boss back at 404 in the next. Six
// frames end on a snapped one, so the box and feet below are those of the resting height: 404 - 40
// = 364 and 404 + 35 = 439.
TEST_F(BossTest, StandingBossSinksHalfAPixelEveryOtherFrameAndSnapsBack) {
    HoldStill();
    const double expected[] = {404.5, 404, 404.5, 404, 404.5, 404};
    for (double y : expected) {
        Frame();
        EXPECT_EQ(boss.y, y);
        EXPECT_EQ(boss.hopping, 0);
    }
    EXPECT_EQ(boss.anim_counter, 6);
    EXPECT_EQ(boss.box.top, 364);
    EXPECT_EQ(boss.box.bottom, 439);
    EXPECT_EQ(boss.foot_circles[0].x, 680);
    EXPECT_EQ(boss.foot_circles[0].y, 439);
}

// Defeat needs hit points below zero: 1 - 1 = 0 goes on fighting, 0 - 1 = -1 is dying.
TEST_F(BossTest, HpZeroStillFightsAndOneMorePointDefeats) {
    HoldStill();
    boss.hp = 1;
    Strike(1);
    Frame();
    EXPECT_EQ(boss.hp, 0);
    EXPECT_EQ(boss.state, BOSS_FIGHTING);
    // A frame without a new strike shows that the defeat at zero is not just noticed late.
    Frame();
    EXPECT_EQ(boss.state, BOSS_FIGHTING);  // the spent swing cannot hit again
    Strike(1);
    Frame();
    EXPECT_EQ(boss.hp, -1);
    EXPECT_EQ(boss.state, BOSS_DYING);
    EXPECT_EQ(boss.timer, 0);
}

// In the charge pose the loss is a fixed 3, not an upper limit: a strike of 1 costs 3 as well. A
// strike of 0 takes nothing but still counts as a hit and sounds.
TEST_F(BossTest, StrikeTakesItsDamageButOnlyThreeDuringTheChargePose) {
    struct Case {
        int pose, damage, loss;
    } cases[] = {{POSE_CHARGE, 10, 3},
                 {POSE_CHARGE, 1, 3},
                 {POSE_STAND, 10, 10},
                 {POSE_DASH, 25, 25},
                 {POSE_JUMP, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        boss.hp = 500;
        boss.pose = c.pose;
        boss.hit_count = 0;
        BossPlaceBoxes();
        Strike(c.damage);
        // BossTakeHits is called here without Frame, which would clear the sounds; a request left
        // from the case before would satisfy the check below.
        sound_requests[14] = 0;
        BossTakeHits();
        EXPECT_EQ(boss.hp, 500 - c.loss);
        EXPECT_EQ(boss.hit_count, 1);
        EXPECT_EQ(sound_requests[14], 1);
        // The hit empties the attack's box, which is what keeps one swing from hitting again in
        // its later frames.
        EXPECT_EQ(attack_box.box.left + attack_box.box.top + attack_box.box.right + attack_box.box.bottom, 0);
        EXPECT_EQ(attack_box.active, 1);  // the attack itself runs on
    }
}

// Edges that only meet are no hit: an attack ending at x = 680 misses the box that begins there,
// one ending at 681 takes its 10 points (500 to 490).
TEST_F(BossTest, StrikeOverlapIsStrictAndNeedsAnActiveAttack) {
    BossPlaceBoxes();  // 680..720 x 364..439
    struct Case {
        int active;
        double left, top, right, bottom;
        int hit;
    } cases[] = {
        {1, 600, 300, 680, 500, 0},                              // touches the left edge only
        {1, 600, 300, 681, 500, 1}, {1, 720, 300, 800, 500, 0},  // touches the right edge
        {1, 600, 439, 800, 500, 0},                              // touches the bottom
        {1, 600, 300, 800, 364, 0},                              // touches the top
        {0, 600, 300, 800, 500, 0},                              // no attack running
    };
    for (const Case& c : cases) {
        boss.hp = 500;
        // The attack is written anew for each case because a hit empties its box.
        attack_box = AttackBox{c.active, 0, 0, 10, 0, 0, {c.left, c.top, c.right, c.bottom}};
        BossTakeHits();
        EXPECT_EQ(boss.hp, c.hit ? 490 : 500) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
}

// The boss starts one strike short of the pause with 5 hit points left, so a single blow of 10
// brings both the pause and a total of -5. The pause comes first, and the count starts over at 0.
TEST_F(BossTest, TwentiethStrikePausesOneFrameAndDelaysTheDefeat) {
    HoldStill();
    boss.hp = 5;
    boss.hit_count = 19;
    Strike(10);
    Frame();
    EXPECT_EQ(boss.hp, -5);
    EXPECT_EQ(boss.state, BOSS_PAUSE);
    EXPECT_EQ(boss.hit_count, 0);
    const int frame_before = action_frame;
    Frame();
    // The pause frame gave no action step; the defeat is seen once the boss fights again.
    EXPECT_EQ(action_frame, frame_before);
    EXPECT_EQ(boss.state, BOSS_DYING);
    EXPECT_EQ(boss.timer, 0);
}

// Each strike has to be set again before its frame, since the last hit emptied the box. Twenty
// strikes of 1 leave 500 - 20 = 480; the frame that ends the pause costs nothing.
TEST_F(BossTest, NineteenStrikesDoNotPause) {
    HoldStill();
    for (int i = 1; i <= 19; ++i) {
        Strike(1);
        Frame();
        EXPECT_EQ(boss.state, BOSS_FIGHTING);
        EXPECT_EQ(boss.hit_count, i);
    }
    Strike(1);
    Frame();
    EXPECT_EQ(boss.state, BOSS_PAUSE);
    Frame();
    EXPECT_EQ(boss.state, BOSS_FIGHTING);
    EXPECT_EQ(boss.hp, 480);
}

// Without terrain neither the margins nor gravity hold the boss: 30 - 3 * 20 = -30, and the 40
// wide box follows to -50..-10.
TEST_F(BossTest, FlyingBossLeavesTheScreenWithItsHurtBox) {
    HoldStill();
    boss.ignore_terrain = 1;
    boss.x = 30;
    boss.vx = -20;
    boss.vy = 0;
    Frames(3);
    EXPECT_EQ(boss.x, -30);
    EXPECT_EQ(boss.y, 404);  // no gravity either
    EXPECT_EQ(boss.box.left, -50);
    EXPECT_EQ(boss.box.right, -10);
}

// A step that lands on the margin is taken (30 - 10 = 20); the next would reach 10, so it is
// dropped and the speed set to 0.
TEST_F(BossTest, GroundBossStopsAtTheScreenEdgeStrictly) {
    HoldStill();
    boss.x = 30;
    boss.vx = -10;
    Frame();
    EXPECT_EQ(boss.x, 20);  // 20 is not below the margin of 20
    EXPECT_EQ(boss.vx, -10);
    Frame();
    EXPECT_EQ(boss.x, 20);
    EXPECT_EQ(boss.vx, 0);
    // The right margin works alike: 775 + 5 = 780 is taken, 785 is not.
    boss.x = 775;
    boss.vx = 5;
    Frame();
    EXPECT_EQ(boss.x, 780);
    Frame();
    EXPECT_EQ(boss.x, 780);
}

// A ground boss found beyond a side of the screen is not held there: a step back toward the
// screen is taken, a step further out is dropped. Above and below likewise.
TEST_F(BossTest, GroundBossFoundOutsideTheMarginsStepsBackIn) {
    // The boss is not snapped to the margin: from -25 a step of 8 gives -17, still outside, and
    // only the direction decides whether it is taken.
    struct Case {
        double x, y, vx;
        double x_after;
    } cases[] = {
        {-25, 404, 8, -17},   // left of the margin of 20, stepping right
        {-25, 404, -8, -25},  // stepping further left
        {830, 404, -8, 822},  // right of the margin of 780, stepping left
        {830, 404, 8, 830},   // stepping further right
        {10, 404, 40, 50},    // back over the margin in one step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.vx);
        HoldStill();
        boss.x = c.x;
        boss.y = c.y;
        boss.vx = c.vx;
        // Writing x and y does not bring the boxes along, so they are placed before the frame
        // runs.
        BossPlaceBoxes();
        Frame();
        EXPECT_EQ(boss.x, c.x_after);
    }
    // Above the top margin of 37.5 the fall back down is taken.
    HoldStill();
    boss.x = 400;
    boss.y = 20;
    boss.vx = 0;
    boss.vy = 3;
    BossPlaceBoxes();  // its feet far above the floor
    Frame();
    // Gravity is added before the move: 20 + (3 + 0.5) = 23.5, which is still above the margin and
    // yet accepted.
    EXPECT_EQ(boss.y, 23.5);
}

// The defeat takes two steps. The frame of the last strike only changes the state and stops the
// special, while the pools keep their objects; the next frame, timer 1, empties them.
TEST_F(BossTest, DefeatClearsEverythingOneFrameLaterAndTheStageClearsAfter301Frames) {
    HoldStill();
    enemies[3].state = 1;
    shot_groups[2].state = 1;
    boss_objects[0] = BossObject{};
    boss_objects[0].alive = 1;
    // The lifetimes and the duration of 1000 keep age from ending anything here, so only the
    // defeat can.
    boss_objects[0].lifetime = 1000;
    special_objects[4].state = 1;
    special_objects[4].lifetime = 1000;
    special_objects[4].y = 300;
    special_active = 1;
    special_duration = 1000;
    boss.hp = 0;
    Strike(5);
    Frame();
    ASSERT_EQ(boss.state, BOSS_DYING);
    EXPECT_EQ(enemies[3].state, 1);
    EXPECT_EQ(boss_objects[0].alive, 1);
    EXPECT_EQ(special_objects[4].state, 1);
    EXPECT_EQ(special_active, 0);  // a dying boss stops its special at once
    Frame();
    EXPECT_EQ(boss.timer, 1);
    EXPECT_EQ(enemies[3].state, 0);
    EXPECT_EQ(shot_groups[2].state, 0);
    EXPECT_EQ(boss_objects[0].alive, 0);
    EXPECT_EQ(special_objects[4].state, 0);
    std::vector<int> sound_timers;
    // The timer already stands at 1, so this loop covers the rest of the boss scene up to its last
    // frame, 300. Collecting the frames of the sound also proves that none comes after 90.
    for (int t = 2; t <= 300; ++t) {
        Frame();
        ASSERT_EQ(boss.timer, t);
        ASSERT_EQ(scene, SCENE_BOSS);
        if (sound_requests[16]) sound_timers.push_back(t);
    }
    EXPECT_EQ(sound_timers, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    // A leftover value makes the reset of the scene timer visible.
    scene_timer = 55;
    Frame();
    EXPECT_EQ(boss.timer, 301);
    EXPECT_EQ(scene, SCENE_STAGE_CLEAR);
    EXPECT_EQ(scene_timer, 0);
    EXPECT_EQ(boss.state, BOSS_DYING);
}

// The boss hangs in the air with an action due. One frame adds gravity of 0.5 to its speed and
// position, while the action's frame stays at 10.
TEST_F(BossTest, DyingBossStillFallsWithoutAnActionStep) {
    boss.state = BOSS_DYING;
    boss.timer = 5;
    action_active = 1;
    action_type = 7;
    action_length = 80;
    action_frame = 10;  // the leap's jump frame: must not run
    boss.y = 300;
    Frame();
    EXPECT_EQ(action_frame, 10);
    EXPECT_EQ(boss.vy, 0.5);
    EXPECT_EQ(boss.y, 300.5);
}

TEST_F(BossTest, GuardDeflectsAStrikeAndRecoilsTenFramesAwayFromTheHeroine) {
    HoldStill();
    boss.state = BOSS_GUARD;
    // A count other than 0 shows that a deflected strike neither adds to it nor resets it.
    boss.hit_count = 4;
    Strike(10);
    Frame();
    EXPECT_EQ(boss.state, BOSS_GUARD_RECOIL);
    EXPECT_EQ(boss.hp, 500);
    EXPECT_EQ(boss.hit_count, 4);
    EXPECT_EQ(sound_requests[21], 1);
    EXPECT_EQ(sound_requests[14], 0);
    // A deflected strike is used up like one that hits.
    EXPECT_EQ(attack_box.box.right, 0);
    // The heroine is on the left: the boss is pushed right.
    const double x0 = boss.x;
    int pushed = 0;
    // The limit of 50 ends the loop if the recoil never does.
    while (boss.state == BOSS_GUARD_RECOIL && pushed < 50) {
        Frame();
        // The frame that leaves the recoil has its speed back at 0 and moves nothing, so it is not
        // counted: 10 frames of 3 make the 30 pixels checked below.
        if (boss.state == BOSS_GUARD_RECOIL) {
            EXPECT_EQ(boss.vx, 3);
            ++pushed;
        }
    }
    EXPECT_EQ(pushed, 10);
    EXPECT_EQ(boss.state, BOSS_FIGHTING);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.x, x0 + 30);
}

// The two pools end a life differently: with a lifetime of 3 a boss object is gone when its age
// reaches 3, a special object only when its age passes 3, one move later.
TEST_F(BossTest, ObjectsMoveAndDieByAge) {
    const int b = BossObjectAlloc();
    ASSERT_EQ(b, 0);
    boss_objects[b] = BossObject{10, 20, 2, -1, 0, 10, 4, 30, 4, 20, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    const int s = SpecialAlloc();
    ASSERT_EQ(s, 0);
    SpecialObject& spirit = special_objects[s];
    spirit.state = 1;
    spirit.lifetime = 3;
    spirit.x = 100;
    spirit.y = 100;
    spirit.w = 10;
    spirit.h = 20;
    spirit.speed = 2;
    spirit.heading = 0;
    spirit.vy = -1;
    for (int i = 1; i <= 3; ++i) {
        BossObjectsMove();
        SpecialObjectsMove();
        EXPECT_EQ(spirit.state, 1) << i;
    }
    EXPECT_EQ(boss_objects[b].alive, 0);  // age reached 3
    // The last move is still made in the frame the object dies: 10 + 3 * 2 = 16 and 20 - 3 = 17.
    EXPECT_EQ(boss_objects[b].x, 16);
    EXPECT_EQ(boss_objects[b].y, 17);
    EXPECT_EQ(boss_objects[b].box.left, 6);
    EXPECT_EQ(boss_objects[b].box.right, 10);
    EXPECT_EQ(boss_objects[b].box.top, 7);
    EXPECT_EQ(boss_objects[b].box.bottom, 27);
    // Heading 0 points along x, so the speed of 2 gives 100 + 3 * 2 = 106, and vy gives 100 - 3 =
    // 97. The 10 x 20 box is centred on that point: left 106 - 5, bottom 97 + 10.
    EXPECT_EQ(spirit.x, 106);
    EXPECT_EQ(spirit.y, 97);
    EXPECT_EQ(spirit.box.left, 101);
    EXPECT_EQ(spirit.box.bottom, 107);
    SpecialObjectsMove();
    EXPECT_EQ(spirit.state, 0);  // age 4 exceeds 3
}

// The cases lie one pixel to either side of the limits, -400 and 1040 across, -400 and 880 down.
// The zeroed record has no speed, so the object is judged where it was put.
TEST_F(BossTest, SpecialObjectsLeaveBeyondTheirBounds) {
    struct Case {
        double x, y;
        int alive;
    } cases[] = {{-399, 0, 1}, {-401, 0, 0}, {1039, 0, 1}, {1041, 0, 0},
                 {0, -399, 1}, {0, -401, 0}, {0, 879, 1},  {0, 881, 0}};
    for (const Case& c : cases) {
        // A fresh record for each case also drops the state and age the case before left behind.
        special_objects[0] = SpecialObject{};
        special_objects[0].state = 1;
        special_objects[0].lifetime = 100;
        special_objects[0].x = c.x;
        special_objects[0].y = c.y;
        SpecialObjectsMove();
        EXPECT_EQ(special_objects[0].state, c.alive) << c.x << "," << c.y;
    }
}

// A full pool answers -1, which is no index, so a caller has to test for it before using the
// record.
TEST_F(BossTest, PoolsHandOutTheFirstFreeRecordZeroedAndRefuseWhenFull) {
    boss_objects[0].alive = 1;
    boss_objects[1].x = 55;  // left over from an earlier object
    EXPECT_EQ(BossObjectAlloc(), 1);
    EXPECT_EQ(boss_objects[1].x, 0);
    for (BossObject& o : boss_objects) o.alive = 1;
    EXPECT_EQ(BossObjectAlloc(), -1);
    // State 2 occupies a record just as state 1 does.
    special_objects[0].state = 2;
    special_objects[1].age = 9;
    EXPECT_EQ(SpecialAlloc(), 1);
    EXPECT_EQ(special_objects[1].age, 0);
    for (SpecialObject& o : special_objects) o.state = 1;
    EXPECT_EQ(SpecialAlloc(), -1);
}

TEST_F(BossTest, SpecialStartIsIgnoredWhileASpecialRuns) {
    SpecialStart(0, 300);
    EXPECT_EQ(special_active, 1);
    EXPECT_EQ(special_duration, 300);
    // The counter is moved on so that a restart, which would put it back to 0, could be seen.
    special_counter = 50;
    SpecialStart(0, 300);
    SpecialStart(2, 10);
    EXPECT_EQ(special_kind, 0);
    EXPECT_EQ(special_counter, 50);
    EXPECT_EQ(special_duration, 300);
    // A counter that has reached the duration ends the special in SpecialObjectsMove, even with no
    // object alive; only then is another kind accepted.
    special_counter = 300;
    SpecialObjectsMove();
    EXPECT_EQ(special_active, 0);
    SpecialStart(2, 10);
    EXPECT_EQ(special_kind, 2);
    EXPECT_EQ(special_counter, 0);
}

// Record is a plain function without state of its own, so it reports through this vector, and the
// test clears it before each use.
std::vector<int> seen_frames;
void Record(int f) {
    seen_frames.push_back(f);
}

TEST_F(BossTest, ActionRunsItsFramesAndTheNextIsChosenOnTheVeryNextStep) {
    seen_frames.clear();
    action_active = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(BossRunAction(Record, 3), 1);
        // With a length of 3 the third call plays frame 2 and ends the action; the fourth enters
        // it again at frame 0, with no idle step between.
        EXPECT_EQ(action_active, i % 3 == 2 ? 0 : 1);
    }
    EXPECT_EQ(seen_frames, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(action_length, 3);
    // A running action keeps the draw that chose it.
    action_type = 42;
    // The fourth call above left the action active. 42 lies outside the drawn range of 0 to 9, so
    // a new draw could not pass for the kept one.
    BossChooseAction();
    EXPECT_EQ(action_type, 42);
    action_active = 0;
    BossChooseAction();
    EXPECT_GE(action_type, 0);
    EXPECT_LE(action_type, 9);
    // A negative active flag runs nothing and enters nothing.
    action_active = -1;
    seen_frames.clear();
    // The result tells whether a frame was played: 1 above, 0 here.
    EXPECT_EQ(BossRunAction(Record, 3), 0);
    EXPECT_TRUE(seen_frames.empty());
}

TEST_F(BossTest, ChooserDrawsEveryTypeFromZeroToNine) {
    int seen[10] = {};
    for (int i = 0; i < 2000; ++i) {
        // Only an idle action makes the chooser draw, so each round ends the one before.
        action_active = 0;
        BossChooseAction();
        ASSERT_GE(action_type, 0);
        ASSERT_LE(action_type, 9);
        seen[action_type] += 1;
    }
    // An even draw gives about 200 of each type in 2000 rounds; the bound of 100 leaves room for
    // chance, and the fixed seed from SetUp makes the outcome repeatable.
    for (int n : seen) EXPECT_GT(n, 100);
}

// The reset takes back the fixture's set-up. At height 100 a running boss would fall, count
// animation frames and have its box placed; none of the three may happen.
TEST_F(BossTest, NoBossRoutineRunsWithoutABoss) {
    BossReset();
    boss.y = 100;
    Frames(3);
    EXPECT_EQ(boss.y, 100);
    EXPECT_EQ(boss.anim_counter, 0);
    EXPECT_EQ(boss.box.bottom, 0);
}

}  // namespace
