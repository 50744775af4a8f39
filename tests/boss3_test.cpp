// The sword fighter of stage 3: the guard and its slashes, the dash slash, the star flight, and
// the deflected strike that ends a guard.
#include <cmath>

#include "boss_fixture.h"
#include "contacts/contacts.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "stage/stage.h"

namespace {

class Boss3Test : public BossActionTest {
   protected:
    void SetUp() override {
        BossActionTest::SetUp();
        StandOff();
    }
    static void StepTo(int f) { StepThrough(Boss3Choose, f); }
    // As StepTo, the boss also carried by its speeds as a boss free of the terrain is.
    static void FlyTo(int f) {
        while (action_active && action_frame <= f) {
            Step(Boss3Choose);
            boss.x += boss.vx;
            boss.y += boss.vy;
        }
    }
    static void ExpectBox(const BossObject& o, double left, double top, double right, double bottom,
                          int lifetime, int mirror) {
        EXPECT_EQ(o.alive, 1);
        EXPECT_DOUBLE_EQ(o.box.left, left);
        EXPECT_DOUBLE_EQ(o.box.top, top);
        EXPECT_DOUBLE_EQ(o.box.right, right);
        EXPECT_DOUBLE_EQ(o.box.bottom, bottom);
        EXPECT_EQ(o.w, right - left);
        EXPECT_EQ(o.h, bottom - top);
        EXPECT_EQ(o.lifetime, lifetime);
        EXPECT_EQ(o.mirror, mirror);
        EXPECT_EQ(o.sprite, 0);
        EXPECT_EQ(o.style, 0);
        EXPECT_EQ(o.vx, 0);
        EXPECT_EQ(o.vy, 0);
    }
};

TEST_F(Boss3Test, ChooserDrawsTheActionAndItsLength) {
    // Lengths by the draw 0..9: guard, dash slash, star.
    constexpr int lengths[10] = {500, 500, 150, 150, 150, 150, 150, 330, 330, 330};
    ExpectChooserDraws(Boss3Choose, lengths);
}

TEST_F(Boss3Test, GuardHoldsThreeHundredFramesThenSixSlashes) {
    boss.draw_dx = 7;
    boss.draw_dy = -20;
    Force(0, 500);
    for (int f : {0, 150, 299}) {
        StepTo(f);
        EXPECT_EQ(boss.state, BOSS_GUARD) << f;
        EXPECT_EQ(boss.pose, POSE_GUARD) << f;
        EXPECT_EQ(boss.facing, 0) << f;
        EXPECT_EQ(boss.draw_dx, 0) << f;
        EXPECT_EQ(boss.draw_dy, 0) << f;
        EXPECT_EQ(LiveBossObjects(), 0) << f;
    }
    boss.vx = 2;  // each slash also stops the boss
    for (int f = 300; f <= 400; f += 20) {
        StepTo(f);
        EXPECT_EQ(boss.pose, POSE_ATTACK_A) << f;
        EXPECT_EQ(boss.draw_dx, -10) << f;
        EXPECT_EQ(boss.draw_dy, -10) << f;
        EXPECT_EQ(boss.vx, 0) << f;
        EXPECT_EQ(sound_requests[30], 1) << f;
        // The box of the slash before has just reached its twenty frames.
        ASSERT_EQ(LiveBossObjects(), 1) << f;
        ExpectBox(boss_objects[0], 620, 359, 700, 449, 20, 0);
        EXPECT_EQ(boss_objects[0].age, 0) << f;
        StepTo(f + 2);
        EXPECT_EQ(LiveEffects(24), (f - 300) / 20 + 1) << f;  // one slash effect per box
        StepTo(f + 19);
        EXPECT_EQ(sound_requests[30], 0) << f;
        EXPECT_EQ(boss.pose, POSE_ATTACK_A) << f;
    }
    StepTo(420);
    EXPECT_EQ(LiveBossObjects(), 0);
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_EQ(boss.draw_dx, 0);
    EXPECT_EQ(boss.draw_dy, 0);
    StepTo(499);
    EXPECT_EQ(action_active, 0);
    EXPECT_EQ(boss.state, BOSS_GUARD);  // nothing but a deflected strike ends the guard
}

TEST_F(Boss3Test, GuardSlashFacesTheHeroineOnTheRight) {
    player.x = 750;
    Force(1, 500);
    StepTo(300);
    EXPECT_EQ(boss.facing, 1);
    EXPECT_EQ(boss.draw_dx, 10);
    ExpectBox(boss_objects[0], 700, 359, 780, 449, 20, 1);
}

TEST_F(Boss3Test, DashSlashBoxIsLaidBeforeTheTurn) {
    boss.facing = 1;  // she is behind it, on the left
    Force(2, 150);
    StepTo(89);
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_EQ(LiveBossObjects(), 0);
    StepTo(90);
    ExpectBox(boss_objects[0], 700, 372, 1000, 436, 30, 1);
    EXPECT_EQ(boss.facing, 0);
    EXPECT_EQ(boss.vx, -30);
    EXPECT_EQ(boss.pose, POSE_ATTACK_B);
    EXPECT_EQ(sound_requests[22], 1);
    EXPECT_EQ(sound_requests[26], 1);
    StepTo(99);
    EXPECT_EQ(boss.vx, -30);
    EXPECT_EQ(sound_requests[26], 1);
    EXPECT_EQ(sound_requests[22], 0);
    StepTo(100);
    EXPECT_EQ(boss.vx, -15);
    EXPECT_EQ(boss.pose, POSE_ATTACK_B);
    StepTo(101);
    EXPECT_EQ(boss.vx, -7.5);
    StepTo(128);
    EXPECT_EQ(boss.vx, -30 * std::ldexp(1.0, -29));
    StepTo(129);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_EQ(LiveBossObjects(), 0);  // the 30-frame blade is gone
}

TEST_F(Boss3Test, DashSlashFacingHerLaysTheBoxAcrossTheDash) {
    Force(6, 150);
    StepTo(90);
    ExpectBox(boss_objects[0], 400, 372, 700, 436, 30, 0);
}

TEST_F(Boss3Test, StarWalksToTheStartChargesThenFliesFiveLegs) {
    boss.x = 215;  // far left: (575 - 215) / 90 = 4 pixels a frame
    Force(7, 330);
    FlyTo(0);
    EXPECT_EQ(boss.pose, POSE_DASH);
    EXPECT_EQ(boss.vx, 4);
    EXPECT_EQ(boss.facing, 1);
    FlyTo(89);
    EXPECT_EQ(boss.x, 575);
    EXPECT_EQ(boss.facing, 1);
    FlyTo(90);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.facing, 0);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(sound_requests[18], 1);
    FlyTo(269);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(boss.ignore_terrain, 0);

    struct Leg {
        int f;
        double from_x, from_y, to_x, to_y;
    };
    constexpr Leg legs[] = {
        {270, 575, 404, 50, 150}, {280, 50, 150, 750, 150}, {290, 750, 150, 175, 450},
        {300, 175, 450, 400, 50}, {310, 400, 50, 575, 450},
    };
    for (const Leg& leg : legs) {
        FlyTo(leg.f);
        const double dx = leg.to_x - leg.from_x, dy = leg.to_y - leg.from_y;
        EXPECT_NEAR(boss.draw_angle, std::atan2(dy, dx), 1e-9) << leg.f;
        EXPECT_NEAR(boss.vx, dx / 10, 1e-9) << leg.f;
        EXPECT_NEAR(boss.vy, dy / 10, 1e-9) << leg.f;
        EXPECT_EQ(boss.ignore_terrain, 1) << leg.f;
        EXPECT_EQ(boss.pose, POSE_ATTACK_B) << leg.f;
        EXPECT_EQ(sound_requests[22], 1) << leg.f;
        EXPECT_EQ(sound_requests[17], leg.f == 310 ? 1 : 0) << leg.f;
        // The trail box is laid where the leg starts, before the boss sets off.
        const BossObject* newest = nullptr;
        for (const BossObject& o : boss_objects)
            if (o.alive > 0 && o.age == 0) newest = &o;
        ASSERT_NE(newest, nullptr) << leg.f;
        ExpectBox(*newest, leg.from_x - 40, leg.from_y - 20, leg.from_x, leg.from_y + 20, 30, 0);
        EXPECT_EQ(LiveEffects(11), 2 * ((leg.f - 270) / 10 + 1)) << leg.f;  // two layers a leg
        FlyTo(leg.f + 9);
        EXPECT_NEAR(boss.x, leg.to_x, 1e-9) << leg.f;
        EXPECT_NEAR(boss.y, leg.to_y, 1e-9) << leg.f;
    }
    // A box every second frame, each for 30 frames: those of 290 to 318 are still there.
    EXPECT_EQ(LiveBossObjects(), 15);
    FlyTo(320);
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_EQ(boss.draw_angle, 0);
    EXPECT_EQ(boss.ignore_terrain, 0);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.vy, 0);
}

TEST_F(Boss3Test, StarWalkFacingFollowsTheSignOfItsSpeed) {
    struct Case {
        double x;
        int facing;
    };
    for (const Case c : {Case{700, 0}, Case{575, 0}, Case{574, 1}}) {
        SetUp();
        boss.x = c.x;
        Force(8, 330);
        StepTo(45);
        EXPECT_EQ(boss.vx, (575 - c.x) / 90) << c.x;
        EXPECT_EQ(boss.facing, c.facing) << c.x;
    }
}

TEST_F(Boss3Test, FullPoolLosesOnlyTheBoxes) {
    for (BossObject& o : boss_objects) {
        o.alive = 1;
        o.lifetime = 100000;
    }
    Force(2, 150);
    StepTo(90);
    EXPECT_EQ(boss.vx, -30);
    EXPECT_EQ(boss.pose, POSE_ATTACK_B);
    EXPECT_EQ(sound_requests[22], 1);
    for (const BossObject& o : boss_objects) EXPECT_EQ(o.w, 0);
}

// The whole boss frame of the framework on a floor, with a strike of the heroine's sword.
class Boss3FightTest : public BossActionTest {
   protected:
    void SetUp() override {
        BossActionTest::SetUp();
        StandOff();
        stage_no = 2;
        BossSetup2();
        terrain_segments[0] = TerrainSegment{0, 444, 800, 444, 0};  // the boss stands at y 404
        terrain_segment_count = 1;
    }
    static void Frame() {
        std::memset(sound_requests, 0, sizeof sound_requests);
        BossObjectsMove();
        BossUpdate(BossTakeHits);
        SpecialObjectsMove();
    }
    // A sword strike of 10 across the boss's hurt box in this frame.
    static void Strike() {
        attack_box.active = 1;
        attack_box.damage = 10;
        attack_box.box.left = 650;
        attack_box.box.top = 350;
        attack_box.box.right = 750;
        attack_box.box.bottom = 450;
    }
};

TEST_F(Boss3FightTest, DeflectedStrikeRecoilsTenFramesAndHoldsTheGuard) {
    Force(0, 500);
    for (int i = 0; i < 100; ++i) Frame();
    ASSERT_EQ(boss.state, BOSS_GUARD);
    ASSERT_EQ(action_frame, 100);
    Strike();
    Frame();
    EXPECT_EQ(boss.state, BOSS_GUARD_RECOIL);
    EXPECT_EQ(boss.hp, 500);
    EXPECT_EQ(boss.hit_count, 0);
    EXPECT_EQ(sound_requests[21], 1);
    EXPECT_EQ(attack_box.box.left, 0);
    EXPECT_EQ(attack_box.box.right, 0);
    const double x0 = boss.x;
    for (int i = 0; i < 10; ++i) {
        Frame();
        EXPECT_EQ(boss.state, BOSS_GUARD_RECOIL) << i;
        EXPECT_EQ(boss.vx, 3) << i;  // away from the heroine on the left
    }
    EXPECT_EQ(boss.x, x0 + 30);
    Frame();
    EXPECT_EQ(boss.state, BOSS_FIGHTING);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(action_frame, 101);  // eleven frames without an action step
    Frame();
    EXPECT_EQ(boss.state, BOSS_GUARD);
    EXPECT_EQ(action_frame, 102);
}

TEST_F(Boss3FightTest, FirstStrikeAfterAGuardIsDeflectedTheNextLands) {
    Force(0, 500);
    for (int i = 0; i < 500; ++i) Frame();
    EXPECT_EQ(action_active, 0);
    Force(2, 150);  // a dash slash next: it does not lower the guard
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_EQ(boss.state, BOSS_GUARD);
    EXPECT_EQ(boss.pose, POSE_STAND);
    Strike();
    Frame();
    EXPECT_EQ(boss.state, BOSS_GUARD_RECOIL);
    EXPECT_EQ(boss.hp, 500);
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_EQ(boss.state, BOSS_FIGHTING);
    boss.x = 700;
    Strike();
    Frame();
    EXPECT_EQ(boss.state, BOSS_FIGHTING);
    EXPECT_EQ(boss.hp, 490);
    EXPECT_EQ(boss.hit_count, 1);
    EXPECT_EQ(sound_requests[14], 1);
}

}  // namespace
