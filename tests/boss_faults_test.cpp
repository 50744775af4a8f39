// Three faults of the boss fights that no player could answer: the hit waiting at the end of the
// second boss's time stop, the third boss knocked off the screen in its star, and a guard that
// turned strikes aside without showing.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "boss_support.h"
#include "bosses/boss_motion.h"
#include "contacts/contacts.h"
#include "effects/effects.h"
#include "platform/kit.h"
#include "scratch_data.h"

namespace {

constexpr int kTimeStop = 0;  // the second boss's draw of the time stop
constexpr int kStar = 7;      // the third boss's draw of the star
constexpr int kGuard = 0;     // the third boss's draw of the guard
constexpr int kSecondBoss = 1, kThirdBoss = 2;
constexpr double kFloorY = 500;  // the arenas' ground: a standing centre is 40 above it

class BossFaultsTest : public BossTest {
   protected:
    // The boss of `stage` standing at x on the arenas' ground, the heroine standing at heroine_x.
    static void SetUpFight(int stage, double x, double heroine_x) {
        stage_no = stage;
        terrain_segment_count = 0;
        terrain_segments[terrain_segment_count++] = TerrainSegment{-300, kFloorY, 1100, kFloorY, 0};
        BossReset();
        BossSetup2();  // the second and the third boss start alike
        boss.x = x;
        boss.y = kFloorY - 40;
        BossPlaceBoxes();
        PlayerNewGame();
        player.x = heroine_x;
        player.y = kFloorY - 40;
        player.on_ground = 1;
        PlayerPlaceShapes();
    }
    // A fight frame in the game's order: the heroine (with her damage tests), then the boss.
    static void FightFrame() {
        PlayerUpdate(kHeroineContacts);
        Frame();
    }
    static bool EverHurt() { return player.state == PLAYER_HURT || player.hp != player.hp_max; }
    static bool BossOnHer() {
        return boss.box.right > player.box.left && boss.box.bottom > player.box.top &&
               boss.box.left < player.box.right && boss.box.top < player.box.bottom;
    }
    // The screen's limits that a boss 50 wide and 96 high keeps its centre within on the ground.
    static bool WithinLimits() { return boss.x >= 25 && boss.x <= 775 && boss.y >= 48 && boss.y <= 552; }
    // A strike over the whole screen: it meets the boss wherever this frame takes it.
    static void StrikeEverywhere() {
        attack_box.active = 1;
        attack_box.damage = 10;
        attack_box.box.left = -1000;
        attack_box.box.top = -1000;
        attack_box.box.right = 2000;
        attack_box.box.bottom = 2000;
    }
};

// The time stop from the last hover on (frame 410 done): the boss hangs at (x, 300), she is frozen
// standing at heroine_x. The drop at 430 slides the boss on until it stops at 454.
TEST_F(BossFaultsTest, LastDropLandsBesideTheFrozenHeroineAndTheReleaseGivesAGrace) {
    struct Case {
        double boss_x, heroine_x;
        double rest;  // where the boss stands when she is freed
    } cases[] = {
        {25, 169, 104},   // its slide would end at 195, over her: it stops short on its own side
        {400, 230, 295},  // would end on her centre, coming from the right
        {60, 30, 95},     // held by the screen's side right over her: it lands on her far side
        {700, 100, 530},  // ends far from her: the drop is what it always was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroine_x);
        SetUpFight(kSecondBoss, c.boss_x, c.heroine_x);
        Force(kTimeStop, 600);
        action_frame = 420;
        boss.y = 300;
        boss.ignore_terrain = 1;  // hovering
        boss.pose = POSE_ATTACK_B;
        player.state = PLAYER_FROZEN;
        while (action_frame <= 469) {
            FightFrame();
            ASSERT_EQ(player.state, PLAYER_FROZEN) << "until the release, frame " << action_frame;
        }
        EXPECT_EQ(boss.hopping, 0) << "landed";
        EXPECT_NEAR(boss.x, c.rest, 1e-9);
        EXPECT_FALSE(BossOnHer());
        FightFrame();  // 470: time runs again
        ASSERT_EQ(player.state, PLAYER_RECOVERING);
        for (int update = 1; update <= kReleaseGraceFrames; ++update) {
            FightFrame();
            EXPECT_EQ(player.state, PLAYER_RECOVERING) << "update " << update << " of the grace";
        }
        FightFrame();
        EXPECT_EQ(player.state, PLAYER_NORMAL) << "the grace is over";
        // She stands on where she was freed until the action ends: the boss stands beside her.
        while (action_active) FightFrame();
        EXPECT_FALSE(EverHurt()) << "hp " << player.hp;
        EXPECT_NEAR(boss.x, c.rest, 1e-9);
    }
}

// Knives hanging on her when time runs again, each just inside her box on the side it comes from,
// so it has the longest way through her: by the end of the grace every one has passed clean
// through, and she is never hurt though she stands still.
TEST_F(BossFaultsTest, KnivesOnHerAtTheReleaseHavePassedWhenTheGraceEnds) {
    constexpr double kHalfW = 20 + 16, kHalfH = 35 + 16;  // her box grown by half a knife's
    struct Case {
        const char* from;
        double ux, uy;  // the way it flies: +-1 or 0 along each axis
    } cases[] = {
        {"left", 1, 0},     {"right", -1, 0},         {"above", 0, 1},      {"below", 0, -1},
        {"top left", 1, 1}, {"bottom right", -1, -1}, {"top right", -1, 1}, {"bottom left", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        SetUpFight(kSecondBoss, 700, 300);
        Force(kTimeStop, 600);
        action_frame = 469;
        player.state = PLAYER_FROZEN;
        SpecialObject& knife = special_objects[0];
        knife.state = 1;
        knife.w = knife.h = 32;
        knife.lifetime = 2000;
        knife.x = player.x - c.ux * (kHalfW - 0.5);
        knife.y = player.y - c.uy * (kHalfH - 0.5);
        knife.heading = knife.angle = std::atan2(c.uy * kHalfH, c.ux * kHalfW);  // corner to corner
        FightFrame();                                                            // 469: still hanging on her
        ASSERT_TRUE(knife.box.right > player.box.left && knife.box.left < player.box.right &&
                    knife.box.bottom > player.box.top && knife.box.top < player.box.bottom);
        FightFrame();  // 470: released
        for (int update = 1; update <= kReleaseGraceFrames + 1; ++update) FightFrame();
        EXPECT_EQ(player.state, PLAYER_NORMAL) << "the grace ran out on time: nothing was left on her";
        for (int update = 0; update < 40; ++update) FightFrame();
        EXPECT_FALSE(EverHurt()) << "hp " << player.hp;
    }
}

// A blade box over her that outlasts the grace: the grace holds while it touches her and ends as
// soon as she is clear, so it never strikes; the next one finds her unguarded. Held at most one
// recovery longer. A recovery after a hurt ends on time, whatever is on her, as it always did.
TEST_F(BossFaultsTest, GraceHoldsWhileHarmStillTouchesHerAndEndsOnceClear) {
    constexpr int kBladeFrames = 40;
    const auto lay_blade = [](int lifetime) {
        BossObject& blade = boss_objects[0];
        blade = BossObject{};
        blade.alive = 1;
        blade.lifetime = lifetime;
        blade.box.left = player.x - 10;
        blade.box.right = player.x + 10;
        blade.box.top = player.y - 10;
        blade.box.bottom = player.y + 10;
    };
    // Her update and the objects' only: the boss itself stays out of it.
    const auto update = [] {
        PlayerUpdate(kHeroineContacts);
        BossObjectsMove();
    };
    SetUpFight(kSecondBoss, 700, 300);
    PlayerReleaseWithGrace(kReleaseGraceFrames);
    lay_blade(kBladeFrames);
    for (int frame = 1; frame <= kBladeFrames; ++frame) {
        update();
        ASSERT_EQ(player.state, PLAYER_RECOVERING) << "update " << frame;
    }
    update();  // the blade is gone
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    EXPECT_FALSE(EverHurt());
    lay_blade(kBladeFrames);
    update();
    EXPECT_EQ(player.state, PLAYER_HURT) << "the grace is over";

    // Held never longer than one more recovery: standing in harm does not keep her safe for good.
    SetUpFight(kSecondBoss, 700, 300);
    PlayerReleaseWithGrace(kReleaseGraceFrames);
    lay_blade(1000);
    int safe = 0;
    while (player.state == PLAYER_RECOVERING && safe < 1000) {
        update();
        ++safe;
    }
    EXPECT_EQ(player.state, PLAYER_HURT);
    EXPECT_EQ(safe, kReleaseGraceFrames + 120 + 1) << "updates until the one that hurts";

    SetUpFight(kSecondBoss, 700, 300);
    player.state = PLAYER_RECOVERING;  // as a flinch leaves her
    player.state_timer = 0;
    lay_blade(1000);
    for (int frame = 1; frame <= 121; ++frame) update();
    ASSERT_EQ(player.state, PLAYER_RECOVERING);
    update();
    EXPECT_EQ(player.state, PLAYER_HURT) << "a recovery is not held";
}

// A strike meets the star flight while the boss still guards from an earlier guard action: the
// recoil holds it in the air inside the screen's sides, and the leg flies on from there to its
// point; the star ends where it always does.
TEST_F(BossFaultsTest, DeflectionOnAnyLegOfTheStarKeepsTheBossOnTheScreen) {
    struct Point {
        double x, y;
    };
    constexpr Point kLegEnds[5] = {{50, 150}, {750, 150}, {175, 450}, {400, 50}, {575, 450}};
    // The first and a middle frame of each leg, and the last frame of the last.
    constexpr int kDeflectAt[] = {270, 274, 280, 286, 290, 292, 300, 305, 310, 313, 319};
    for (const int deflect : kDeflectAt) {
        SCOPED_TRACE(deflect);
        SetUpFight(kThirdBoss, 700, 100);
        boss.state = BOSS_GUARD;  // the guard outlasted the action that raised it
        Force(kStar, 330);
        bool deflected = false;
        while (action_active || boss.state == BOSS_GUARD_RECOIL) {
            const bool strike = boss.state == BOSS_GUARD && action_frame == deflect;
            if (strike) StrikeEverywhere();
            const int f = action_frame;
            Frame();
            attack_box.active = 0;
            if (strike) {
                ASSERT_EQ(boss.state, BOSS_GUARD_RECOIL);
                deflected = true;
            }
            ASSERT_TRUE(WithinLimits()) << "action frame " << f << " at " << boss.x << ", " << boss.y;
            if (action_frame != f + 1 || f < 270 || f >= 320 || (f - 270) % 10 != 9) continue;
            const Point& end = kLegEnds[(f - 270) / 10];
            EXPECT_NEAR(boss.x, end.x, 1e-6) << "leg ending at frame " << f;
            EXPECT_NEAR(boss.y, end.y, 1e-6) << "leg ending at frame " << f;
        }
        EXPECT_TRUE(deflected);
        EXPECT_EQ(boss.state, BOSS_FIGHTING);
        EXPECT_NEAR(boss.x, 575, 31) << "pushed at most ten frames of three pixels from the last point";
        EXPECT_GE(boss.y, 450) << "falling back to the ground";
        EXPECT_LE(boss.y, kFloorY - 40);
    }
}

constexpr uint32_t kBodyColour = 0xFF0000FF;   // every pose but the guard
constexpr uint32_t kGuardColour = 0xFF00FF00;  // the guard pose
constexpr uint32_t kMarkColour = 0xFFFF0000;   // the guard's shield

// The third boss's fight drawn as in the game, its pictures replaced by small solid ones so that
// the guard pose and the guard's shield can be told apart by a pixel.
class GuardDrawTest : public BossFaultsTest {
   protected:
    void SetUp() override {
        BossFaultsTest::SetUp();
        ASSERT_TRUE(scratch_.Made());
        ASSERT_TRUE(scratch_.MakeFolder("dat"));
        KitOptions options;
        options.headless = true;
        options.data_dir = scratch_.Dir();
        KitConfigure(options);
        ASSERT_EQ(MediaInit(), 0);
        ASSERT_EQ(ScreenSetTarget(-2), 0);
        const int body = Solid("body.png", 8, kBodyColour);
        for (int* set : {boss_idle_frames, boss_charge_frames, boss_dash_frames, boss_attack_frames,
                         boss_attack2_frames})
            for (int i = 0; i < 4; ++i) set[i] = body;
        for (int& frame : boss_pose15_frames) frame = Solid("guard.png", 8, kGuardColour);
        guard_picture = Solid("shield.png", 16, kMarkColour);
    }
    void TearDown() override {
        for (int* set : {boss_idle_frames, boss_charge_frames, boss_dash_frames, boss_attack_frames,
                         boss_attack2_frames, boss_pose15_frames})
            for (int i = 0; i < 4; ++i) set[i] = -1;
        guard_picture = -1;
        MediaEnd();
        KitConfigure(KitOptions{});
    }
    struct Shown {
        bool pose, mark;  // the guard pose, the guard's shield
    };
    // Draws the boss on black and looks what shows of its guard.
    static Shown DrawnGuard() {
        const int x = static_cast<int>(shake_x + boss.x), y = static_cast<int>(shake_y + boss.y);
        GfxSetBlend(BLEND_NONE, 0);
        GfxDrawBox(x - 60, y - 60, x + 60, y + 60, 0x000000, 1);
        BossDraw();
        const int body_x = static_cast<int>(shake_x + boss.x + boss.draw_dx);
        const int body_y = static_cast<int>(shake_y + boss.y + boss.draw_dy);
        const bool pose = ColourOf(body_x, body_y) == (kGuardColour & 0xFFFFFF);
        const int ahead = boss.facing == 1 ? 24 : -24;  // beyond the body, inside the shield
        const bool mark = (ColourOf(x + ahead, y) >> 16) > 100;
        return {pose, mark};
    }

    // What a boss frame changes, kept to try a frame and take it back.
    static void SaveFight() {
        saved_.audio = world.audio;
        saved_.player = world.player;
        saved_.effects = world.effects;
        saved_.bosses = world.bosses;
        saved_.speeds = world.boss_speeds;
        saved_.random = KitRandomState();
    }
    static void RestoreFight() {
        world.audio = saved_.audio;
        world.player = saved_.player;
        world.effects = saved_.effects;
        world.bosses = saved_.bosses;
        world.boss_speeds = saved_.speeds;
        KitSeedRandom(saved_.random);
    }

   private:
    struct FightState {
        AudioState audio;
        PlayerState player;
        EffectsState effects;
        BossesState bosses;
        BossSpeeds speeds;
        uint64_t random;
    };
    static inline FightState saved_;
    int Solid(const std::string& name, int size, uint32_t argb) {
        const std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, argb);
        const std::string path = scratch_.Dir() + "/dat/" + name;
        EXPECT_TRUE(KitWritePng(path.c_str(), pixels.data(), size, size));
        return GfxLoad(("dat/" + name).c_str(), 0);
    }
    static uint32_t ColourOf(int x, int y) {
        if (x < 0 || x >= 800 || y < 0 || y >= 600) return 0;
        return KitReadPixel(x, y) & 0xFFFFFF;
    }
    ScratchData scratch_{"guarddraw"};
};

// Frame by frame through a guard and the actions after it: what a strike in that frame would meet
// (tried on a copy of the fight) against what the frame shows. A strike turned aside always finds
// the guard shown, in its pose or by its shield; a strike that lands never finds the shield. (In
// the one frame that ends a recoil during the guard the pose still shows while strikes land.)
TEST_F(GuardDrawTest, GuardShowsInEveryFrameThatWouldTurnAStrikeAside) {
    SetUpFight(kThirdBoss, 600, 300);
    Force(kGuard, 500);
    constexpr int kLastGuardDraw = 1;
    bool guard_broken = false;
    int turned_aside = 0, turned_aside_in_other_poses = 0, landed = 0;
    for (int frame = 0; frame < 2400; ++frame) {
        SaveFight();
        StrikeEverywhere();
        Frame();
        const bool deflects = sound_requests[SOUND_BOSS_GUARD] != 0;
        const bool lands = sound_requests[SOUND_HIT] != 0;
        RestoreFight();
        // Once, in a later action, a strike really is turned aside and the guard is gone.
        const bool real_strike = !guard_broken && frame >= 1200 && boss.state == BOSS_GUARD &&
                                 action_type > kLastGuardDraw && action_frame + 1 < action_length;
        guard_broken = guard_broken || real_strike;
        if (real_strike) StrikeEverywhere();
        Frame();
        attack_box.active = 0;
        if (real_strike) {
            ASSERT_EQ(boss.state, BOSS_GUARD_RECOIL) << "the guard outlasted its action";
            continue;
        }
        const Shown shown = DrawnGuard();
        if (deflects) {
            ASSERT_TRUE(shown.pose || shown.mark) << "frame " << frame << ", pose " << boss.pose;
            ++turned_aside;
            if (boss.pose != POSE_GUARD) ++turned_aside_in_other_poses;
        }
        if (lands) {
            ASSERT_FALSE(shown.mark) << "frame " << frame << ", pose " << boss.pose;
            ++landed;
        }
    }
    EXPECT_GT(turned_aside_in_other_poses, 100) << "of " << turned_aside;
    EXPECT_GT(landed, 50);
}

}  // namespace
