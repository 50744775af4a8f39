// Death motions, the removal with its score and sound, item drops and the items' drift.
#include <cmath>
#include <cstring>

#include "combat_support.h"
#include "contacts/contacts.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "stage/stage.h"

namespace {

using EnemyDeathTest = CombatTest;
using ItemTest = CombatTest;

// One tenth of a full turn, so the drawn angle repeats every ten dying frames: a timer of 12 is
// expected to show 2 * kSpin and a timer of 29 shows 9 * kSpin.
constexpr double kSpin = 0.6283185259999999;

// Skips the hit that would normally start the death: t is the timer value the next
// EnemyDyingUpdate of this slot sees, so a test can enter the motion at any frame.
Enemy& PlaceDying(int slot, double x, double y, int last_hit_type, int t) {
    Enemy& e = CombatTest::PlaceEnemy(slot, x, y, -5);
    e.state = ENEMY_DYING;
    e.last_hit_type = last_hit_type;
    e.state_timer = t;
    return e;
}

// A seed under which the first RandInt(3) gives (or does not give) 3.
uint64_t SeedWhereDropIs(bool drop) {
    // The search has no upper bound and ends only on a match. It leaves the generator one draw
    // past the returned seed, so callers must seed again before the code under test draws.
    for (uint64_t seed = 1;; ++seed) {
        KitSeedRandom(seed);
        // RandInt includes its upper bound, so RandInt(3) has four outcomes, 0 to 3.
        if ((RandInt(3) == 3) == drop) return seed;
    }
}

TEST_F(EnemyDeathTest, FirstDyingFrameThrowsTheEnemyByTheLastBlow) {
    struct Case {
        int last_hit_type;
        bool heroine_right;
        double vx, vy;
    };
    // The heroine stands at 300 or 500 and the enemy at 400, so the sign of vx is always away from
    // her. The type sets the size: 6 throws mostly upwards (y grows downwards), 7 throws down, and
    // the other types here share 20 and -5.
    const Case cases[] = {
        {0, false, 20, -5}, {0, true, -20, -5}, {3, false, 20, -5}, {4, true, -20, -5}, {9, false, 20, -5},
        {9, true, -20, -5}, {6, false, 5, -20}, {6, true, -5, -20}, {7, false, 10, 10}, {7, true, -10, 10},
    };
    for (const Case& c : cases) {
        WorldReset();
        player.x = c.heroine_right ? 500 : 300;
        Enemy& e = PlaceDying(0, 400, 200, c.last_hit_type, 1);
        // Set beforehand so that the later check proves the first dying frame switches gravity
        // back on.
        e.gravity_off = 1;
        EnemyDyingUpdate(0);
        EXPECT_EQ(e.vx, c.vx) << c.last_hit_type << " " << c.heroine_right;
        EXPECT_EQ(e.vy, c.vy) << c.last_hit_type << " " << c.heroine_right;
        EXPECT_EQ(e.gravity_off, 0);
        EXPECT_DOUBLE_EQ(e.draw_angle, kSpin);
    }
}

TEST_F(EnemyDeathTest, DashSlashBlowsTheEnemyAwayAtARandomHeight) {
    for (uint64_t seed : {3u, 77u, 1234u}) {
        KitSeedRandom(seed);
        // Learns the draw in advance, then the same seed is set again after WorldReset so the
        // update meets the same number. With r from 0 to 10, vy lies between -5 and -15.
        const int r = RandInt(10);
        WorldReset();
        KitSeedRandom(seed);
        player.x = 100;
        Enemy& e = PlaceDying(0, 400, 200, ATTACK_DASH_SLASH, 1);
        EnemyDyingUpdate(0);
        EXPECT_EQ(e.vx, 40);
        EXPECT_EQ(e.vy, -5.0 - r) << seed;
    }
    // Later frames keep the speeds; only the first frame throws.
    Enemy& e = PlaceDying(1, 400, 200, ATTACK_DASH_SLASH, 2);
    e.vx = 3;
    e.vy = 4;
    EnemyDyingUpdate(1);
    EXPECT_EQ(e.vx, 3);
    EXPECT_EQ(e.vy, 4);
    EXPECT_DOUBLE_EQ(e.draw_angle, 2 * kSpin);
}

TEST_F(EnemyDeathTest, TumblingEnemyBouncesOffTheScreenSidesAndTurnsEveryTenFrames) {
    struct Case {
        double x;
        int t;
        double vx_after;
        double angle;
    };
    // box_w 64: the sides are at x <= 32 and x >= 768.
    const Case cases[] = {
        {768, 5, -20, 5 * kSpin},  {767.5, 5, 20, 5 * kSpin}, {32, 12, -20, 2 * kSpin},
        {32.5, 19, 20, 9 * kSpin}, {400, 10, 20, 0},          {800, 29, -20, 9 * kSpin},
    };
    // Both limits are inclusive: 768 turns the enemy and 767.5 does not. The bounce flips the sign
    // of vx whatever its direction, which is why the case at 32 ends with -20 although 20 was
    // already leading back inside.
    for (const Case& c : cases) {
        WorldReset();
        Enemy& e = PlaceDying(0, c.x, 200, 0, c.t);
        e.vx = 20;
        EnemyDyingUpdate(0);
        EXPECT_EQ(e.vx, c.vx_after) << c.x << " t" << c.t;
        EXPECT_DOUBLE_EQ(e.draw_angle, c.angle) << c.x << " t" << c.t;
    }
}

// Plunged near the right side it stops there without turning, falls and bounces off the line
// y = 500 - box_h / 2.
TEST_F(EnemyDeathTest, PlungedEnemyStopsAtTheSideAndBouncesOnTheLine) {
    // At 790 the enemy is beyond the 768 limit. After this blow vx becomes 0 instead of changing
    // sign, and the angle keeps the odd value 0.25, which no multiple of kSpin would give.
    Enemy& e = PlaceDying(0, 790, 460, ATTACK_PLUNGING_SLASH, 4);
    e.vx = 10;
    e.vy = 9;
    e.draw_angle = 0.25;
    EnemyDyingUpdate(0);
    EXPECT_EQ(e.vx, 0);
    EXPECT_EQ(e.vy, 9);  // 460 < 468
    EXPECT_EQ(e.draw_angle, 0.25);

    // With box_h 64 the line is 500 - 32 = 468, and standing exactly on it already counts as a
    // bounce.
    e.y = 468;
    e.state_timer = 5;
    EnemyDyingUpdate(0);
    EXPECT_EQ(e.vy, -9);

    e.x = 400;  // away from the sides it spins again
    e.y = 300;
    // The side stop left vx at 0, so it is set again to show that it survives away from the sides.
    e.vx = 10;
    e.state_timer = 6;
    EnemyDyingUpdate(0);
    EXPECT_EQ(e.vx, 10);
    EXPECT_EQ(e.vy, -9);
    EXPECT_DOUBLE_EQ(e.draw_angle, 6 * kSpin);
}

TEST_F(EnemyDeathTest, RemovedInItsThirtiethDyingFrameCountingAndSounding) {
    player.section_score = 4;
    Enemy& e = PlaceDying(11, 300, 200, 6, 29);
    EnemyDyingUpdate(11);
    EXPECT_EQ(e.state, ENEMY_DYING);
    EXPECT_EQ(player.section_score, 4);
    EXPECT_EQ(sound_requests[16], 0);

    e.state_timer = 30;
    EnemyDyingUpdate(11);
    const Enemy zero{};
    // Comparing the whole slot with a zeroed Enemy catches a field left over from the dead enemy,
    // not just the state.
    EXPECT_EQ(std::memcmp(&e, &zero, sizeof zero), 0);
    EXPECT_EQ(player.section_score, 5);
    EXPECT_EQ(sound_requests[16], 1);
}

// Whatever the death burst draws, some removal soon leaves an item where its enemy was.
TEST_F(EnemyDeathTest, RemovalDropsAnItemWhereTheEnemyWas) {
    KitSeedRandom(42);
    for (int n = 0; n < 200 && items[0].alive == 0; ++n) {
        // A timer of 30 makes the single update below remove the enemy, so each pass is one death.
        // The x moves with n, so the item's position tells which death left it.
        PlaceDying(20, 250 + n, 150, 8, 30);
        EnemyDyingUpdate(20);
        if (items[0].alive) {
            EXPECT_EQ(items[0].x, 250 + n);
            EXPECT_EQ(items[0].y, 150);
        }
    }
    EXPECT_EQ(items[0].alive, 1);
    EXPECT_EQ(items[1].alive, 0);
}

// A schedule row with 0 hit points: dying from the end of its first frame, knocked away as by a
// combo strike, removed in its 30th dying frame and counted like any other.
TEST_F(EnemyDeathTest, EnemySpawnedWithoutHitPointsDiesAndCounts) {
    spawn_table[0] = SpawnEntry{300, 200, 64, 64, 0, 127, 0, 5};
    player.x = 100;
    // Equal to the row's last value, so the row spawns in the first pass.
    scene_timer = 5;
    for (int f = 0; f <= 30; ++f) {
        // Cleared every frame, so the count of 1 after the loop belongs to the removal frame
        // alone.
        ClearSounds();
        EnemyHitResolution();
        EnemySpawnDue();
        EnemyUpdateAll();
        EnemyMoveBoxes();
        // Marking comes after the update, so the pass f = 0 ends with the timer at 1 and no dying
        // motion yet. The update in pass 1 sees 1 and throws the enemy, and the one in pass 30
        // sees 30 and removes it.
        EnemyMarkDying();
        scene_timer += 1;
        if (f < 30) {
            ASSERT_EQ(enemies[0].state, ENEMY_DYING) << f;
            EXPECT_EQ(enemies[0].state_timer, f + 1) << f;
            EXPECT_EQ(player.section_score, 0) << f;
        }
        if (f == 1) {
            EXPECT_EQ(enemies[0].vx, 20);  // knocked away from the heroine on her left
        }
    }
    EXPECT_EQ(enemies[0].state, ENEMY_FREE);
    EXPECT_EQ(player.section_score, 1);
    EXPECT_EQ(sound_requests[16], 1);
    EXPECT_EQ(section_spawn_count, 1);
}

TEST_F(ItemTest, DropTakesTheFirstFreeItemWhenTheDrawIsThree) {
    const uint64_t seed = SeedWhereDropIs(true);
    KitSeedRandom(seed);
    // Replays the draws in the order ItemDrop makes them, first the chance and then the speed, to
    // learn the second number. Changing that order in ItemDrop breaks this test.
    RandInt(3);
    const int speed_draw = RandInt(10000);
    KitSeedRandom(seed);
    items[0].alive = 1;
    PlaceEnemy(20, 250, 150);
    ItemDrop(20);
    const Item& item = items[1];
    ASSERT_EQ(item.alive, 1);
    EXPECT_EQ(item.x, 250);
    EXPECT_EQ(item.y, 150);
    EXPECT_EQ(item.alpha, 255);
    EXPECT_EQ(item.timer, 0);
    EXPECT_EQ(item.heading, 0);
    // Maps a draw of 0 to 10000 onto -5 to 5; a draw of 7500 gives 2.5.
    EXPECT_DOUBLE_EQ(item.speed, speed_draw * 10.0 / 10000 - 5);
    EXPECT_EQ(item.box.left, 234);
    EXPECT_EQ(item.box.top, 134);
    EXPECT_EQ(item.box.right, 266);
    EXPECT_EQ(item.box.bottom, 166);
    EXPECT_EQ(items[2].alive, 0);
}

TEST_F(ItemTest, DropNeedsADrawOfThreeAndAFreeItem) {
    PlaceEnemy(0, 300, 300);
    KitSeedRandom(SeedWhereDropIs(false));
    ItemDrop(0);
    for (const Item& item : items) EXPECT_EQ(item.alive, 0);

    // The items are alive but still at x 0, so a drop that overwrote one would show up as x 300.
    for (Item& item : items) item.alive = 1;
    const uint64_t seed = SeedWhereDropIs(true);
    KitSeedRandom(seed);
    ItemDrop(0);
    for (const Item& item : items) EXPECT_EQ(item.x, 0);  // a full pool drops nothing
}

// Over many deaths about one in four leaves an item.
TEST_F(ItemTest, AboutOneDeathInFourDrops) {
    KitSeedRandom(99);
    int drops = 0;
    for (int n = 0; n < 4000; ++n) {
        PlaceEnemy(0, 300, 300);
        ItemDrop(0);
        drops += items[0].alive;
        // Frees the slot again, so every drop lands in items[0] and its alive flag is the result
        // of this death alone. About 1000 drops are expected, and the limits lie more than five
        // standard deviations away.
        items[0] = Item{};
    }
    EXPECT_GT(drops, 850);
    EXPECT_LT(drops, 1150);
}

Item& PlaceItem(int i, double x, double y, double speed, double heading = 0) {
    Item& item = items[i];
    item = Item{};
    item.alive = 1;
    item.alpha = 255;
    item.x = x;
    item.y = y;
    item.speed = speed;
    item.heading = heading;
    // The pickup box has to be placed by hand, because ItemsUpdate shifts it by the drift and does
    // not rebuild it from the centre.
    item.box.left = x - 16;
    item.box.top = y - 16;
    item.box.right = x + 16;
    item.box.bottom = y + 16;
    return item;
}

TEST_F(ItemTest, ItemDriftsAndBobsWhileItsPickupBoxOnlyDrifts) {
    Item& item = PlaceItem(3, 400, 300, 2);
    double bob = 0;
    for (int t = 1; t <= 45; ++t) {
        ItemsUpdate();
        // Each frame adds a sine to y, so the offset is a running sum: it climbs to about 9.5
        // pixels below the start by frame 15 and sinks back to 0 by frame 30. The timer is raised
        // first, so the first step is sin(0.209), not 0.
        bob += std::sin((t % 30) * 0.20943950866666666);
        EXPECT_EQ(item.timer, t);
        EXPECT_NEAR(item.x, 400 + 2 * t, 1e-9) << t;
        EXPECT_NEAR(item.y, 300 + bob, 1e-9) << t;
        EXPECT_NEAR(item.box.left, 384 + 2 * t, 1e-9) << t;
        EXPECT_EQ(item.box.top, 284) << t;
        EXPECT_EQ(item.box.bottom, 316) << t;
    }
}

TEST_F(ItemTest, BobbingComesBackAfterThirtyFrames) {
    Item& item = PlaceItem(3, 400, 300, 0);
    for (int t = 1; t <= 30; ++t) ItemsUpdate();
    EXPECT_NEAR(item.y, 300, 1e-6);
    EXPECT_EQ(item.box.top, 284);
}

// Outside the area it turns back every frame, so with a small speed it jitters at the edge.
TEST_F(ItemTest, ItemTurnsBackAtTheEdgesOfTheArea) {
    // The first move goes to 800.5 and the turn follows it. The next move returns to 800, still
    // outside, so it turns again. The heading is never wrapped and reaches four half turns.
    Item& item = PlaceItem(0, 800, 200, 0.5);
    const double xs[] = {800.5, 800, 800.5, 800};
    for (int f = 0; f < 4; ++f) {
        ItemsUpdate();
        EXPECT_NEAR(item.x, xs[f], 1e-6) << f;
        EXPECT_NEAR(item.heading, (f + 1) * 3.14159263, 1e-12) << f;
    }
    struct Case {
        double x, y;
        bool turns;
    };
    // Speed 0; the centre after the first bob (sin 0.209... = 0.2079) is what counts.
    const Case cases[] = {
        {767.9, 200, false}, {768, 200, true},  {32, 200, false},    {31.9, 200, true},
        {400, 32, false},    {400, 31.7, true}, {400, 467.7, false}, {400, 467.8, true},
    };
    // The lower limit 32 is inside and the upper limits 768 and 468 are outside. For y the bob
    // decides: 467.7 becomes 467.908 and stays, 467.8 becomes 468.008 and turns.
    for (const Case& c : cases) {
        WorldReset();
        Item& it = PlaceItem(5, c.x, c.y, 0);
        ItemsUpdate();
        EXPECT_EQ(it.heading, c.turns ? 3.14159263 : 0) << c.x << "," << c.y;
    }
}

TEST_F(ItemTest, ItemFadesFromTimerFourSeventyThreeAndIsGoneAtSixHundredOne) {
    // With speed 0 and a bob of under 10 pixels the item stays clear of every edge, so no turn can
    // disturb the heading checked below.
    Item& item = PlaceItem(7, 400, 250, 0);
    KitSeedRandom(5);
    for (int t = 1; t <= 601; ++t) {
        ItemsUpdate();
        // The fade takes 2 a frame: 253 at 473, down to 255 - 2 * 128 = -1 at 600, where the item
        // is still alive for one more frame.
        const int alpha = t < 473 ? 255 : 255 - 2 * (t - 472);
        if (t <= 600) {
            ASSERT_EQ(item.alive, 1) << t;
            EXPECT_EQ(item.alpha, alpha) << t;
        }
        if (t < 600) {
            EXPECT_EQ(item.heading, 0) << t;
            EXPECT_EQ(item.speed, 0) << t;
        }
        if (t == 600) {
            EXPECT_EQ(item.alpha, -1);
            // A new course, drawn one frame before it disappears.
            EXPECT_TRUE(item.heading != 0 || item.speed != 0);
            EXPECT_LE(std::abs(item.heading), 6.28318526);
            EXPECT_LE(std::abs(item.speed), 5);
        }
    }
    EXPECT_EQ(item.alive, 0);
}

}  // namespace
