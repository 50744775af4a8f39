// The sword: combo chaining, the special-attack choice, the boxes and how attacks move her.
#include <vector>

#include "heroine_support.h"

namespace {

// Drives the sword code with scripted keys or direct calls and compares attack_box, player and
// sound_requests with worked-out values. The timing tests play whole frames through Frame and look
// at the state after each one. The others set the state by hand and call a single stage, such as
// AttackReadSpecial, AttackMotion or AttackTick, so that no other stage disturbs the result. All
// of this state is global, so the tests that compare separate runs or cases call SetUp again in
// between.
class AttackTest : public HeroineTest {
   protected:
    void SetUp() override {
        // The base set-up has to come first, so that the values below are the ones the test starts
        // with.
        HeroineTest::SetUp();
        // The expected box edges are offsets from this centre: a reach of 64 gives 364 to the
        // right and 236 to the left.
        player.x = 300;
        player.y = 300;
        player.state_timer = 0;
    }
    // Runs frames 0..count-1 of the section, pressing Z (for one frame) on the given frames,
    // and records the attack's kind (or -1 when none runs) and frame after each frame.
    struct Sample {
        int kind;
        int frame;
    };
    // Sample f is the state after frame f, so a strike started by a press on frame 0 already shows
    // frame 1 in samples[0]. Nothing is reset here; a second run in the same test needs SetUp
    // first.
    std::vector<Sample> RunPresses(int count, std::initializer_list<int> press_frames) {
        std::vector<Sample> samples;
        for (int f = 0; f < count; ++f) {
            bool press = false;
            for (int p : press_frames) press = press || p == f;
            if (press) {
                Frame({KEY_Z});
            } else {
                Frame();
            }
            // Both non-zero values of active count as running: 1 is a plain attack, 2 an attack
            // with a request waiting. The frame is copied even when no attack runs, so it means
            // something only where kind is not -1.
            samples.push_back({attack_box.active ? attack_box.kind : -1, attack_box.frame});
        }
        return samples;
    }
};

TEST_F(AttackTest, ThreePressesChainStrikesOneTwoThree) {
    // The press at frame 20 falls while strike 2 runs; the one at 4 while a request is pending.
    const auto samples = RunPresses(80, {0, 2, 4, 20});
    for (int f = 0; f < 16; ++f) {
        EXPECT_EQ(samples[f].kind, 0) << f;
        EXPECT_EQ(samples[f].frame, f + 1) << f;
    }
    // Strike 2 begins when strike 1 has reached frame 16.
    for (int f = 16; f < 32; ++f) {
        EXPECT_EQ(samples[f].kind, 1) << f;
        EXPECT_EQ(samples[f].frame, f - 15) << f;
    }
    // Strike 3 at frame 16 of strike 2; it runs 21 frames as nothing more was asked.
    for (int f = 32; f < 52; ++f) {
        EXPECT_EQ(samples[f].kind, 2) << f;
        EXPECT_EQ(samples[f].frame, f - 31) << f;
    }
    // Strike 3 counted 1 on frame 32, so frame 52 brings it to 21, its full duration, and it ends.
    EXPECT_EQ(samples[52].kind, -1);
    EXPECT_EQ(player.combo_step, 0);
}

TEST_F(AttackTest, PressWhileARequestIsPendingIsLost) {
    const auto samples = RunPresses(40, {0, 2, 4});
    // The request from frame 2 was taken up here. Strike 2 counts 1 now and 16 at sample 31; had
    // the press on frame 4 been kept, sample 32 would show kind 2.
    EXPECT_EQ(samples[16].kind, 1);
    EXPECT_EQ(samples[31].kind, 1);
    EXPECT_EQ(samples[32].kind, -1);  // strike 2 ends at its 17th frame: no strike 3
}

TEST_F(AttackTest, ChainSoundsAndTheFinisher) {
    // One press during each strike: five strikes, the fifth with the finishing sound.
    Frame({KEY_Z});
    EXPECT_EQ(sound_requests[5], 1);
    int strikes_seen = 1;
    int last_kind = 0;
    // The whole chain takes 16 + 16 + 20 + 20 + 21 = 93 frames, so the limit of 120 only stops a
    // chain that fails to end.
    for (int f = 1; f < 120 && attack_box.active; ++f) {
        // Active is 1 only while no request waits, and frame 3 comes once in a strike, which gives
        // one press per strike. The fifth strike gets its press too, so the final count of 5 also
        // shows that the chain does not go round again.
        const bool press = attack_box.active == 1 && attack_box.frame == 3;
        if (press) {
            Frame({KEY_Z});
        } else {
            Frame();
        }
        // Successive strikes differ in kind, so a change of kind marks the frame in which a new
        // one began, and its sounds are checked in that same frame.
        if (attack_box.active && attack_box.kind != last_kind) {
            ++strikes_seen;
            last_kind = attack_box.kind;
            EXPECT_EQ(attack_box.kind, strikes_seen - 1);
            EXPECT_EQ(sound_requests[5], last_kind == 4 ? 0 : 1) << last_kind;
            EXPECT_EQ(sound_requests[7], last_kind == 4 ? 1 : 0) << last_kind;
        }
    }
    EXPECT_EQ(strikes_seen, 5);
    EXPECT_EQ(attack_box.active, 0);
    EXPECT_EQ(player.combo_step, 0);
}

TEST_F(AttackTest, PressInTheLastFrameIsSwallowedAndTheNextFrameStartsStrikeOne) {
    // Frame 16 is strike 1's last: the request is made and dropped as the strike ends.
    auto samples = RunPresses(20, {0, 16});
    EXPECT_EQ(samples[16].kind, -1);
    EXPECT_EQ(player.combo_step, 0);

    // The second timeline must also begin with an idle heroine, or its frame numbers would not
    // count from a fresh strike 1.
    SetUp();
    samples = RunPresses(20, {0, 17});
    EXPECT_EQ(samples[16].kind, -1);
    EXPECT_EQ(samples[17].kind, 0);
    EXPECT_EQ(samples[17].frame, 1);
}

TEST_F(AttackTest, PressDuringASpecialOnlyMarksARequest) {
    player.on_ground = 1;
    player.combo_step = 0;
    Keys({KEY_X});
    AttackReadSpecial();
    ASSERT_EQ(attack_box.kind, 9);
    Keys({KEY_Z});
    AttackReadCombo();
    EXPECT_EQ(attack_box.active, 2);
    EXPECT_EQ(player.combo_step, 9);
    // Frame 30 is past the chain frames of all strikes (16 and 20) but short of this special's 36
    // frames. A request that could chain out of a special would therefore do so in the next read.
    attack_box.frame = 30;
    Keys({});
    AttackReadCombo();
    EXPECT_EQ(attack_box.kind, 9);
    EXPECT_EQ(attack_box.frame, 30);
}

TEST_F(AttackTest, SpecialChoiceTable) {
    struct Case {
        std::initializer_list<int> keys;
        bool on_ground;
        bool dashing;
        int kind;  // -1: nothing starts
        std::initializer_list<int> sounds;
    };
    // Down with X on the ground starts nothing alone but gives kind 8 during a dash, so the dash
    // needs no earlier choice to replace.
    const Case cases[] = {
        {{KEY_X, KEY_UP}, true, false, 6, {3, 6}},
        {{KEY_X, KEY_UP}, false, false, -1, {}},
        {{KEY_X, KEY_DOWN}, false, false, 7, {7}},
        {{KEY_X, KEY_DOWN}, true, false, -1, {}},
        {{KEY_X}, true, false, 9, {6}},
        {{KEY_X}, false, false, -1, {}},
        {{KEY_X, KEY_UP, KEY_DOWN}, true, false, 6, {3, 6}},  // up wins over down
        // A dash on the ground replaces whatever was chosen; all sounds are asked for.
        {{KEY_X, KEY_UP}, true, true, 8, {3, 6, 7}},
        {{KEY_X, KEY_DOWN}, true, true, 8, {7}},
        {{KEY_X}, true, true, 8, {6, 7}},
        {{KEY_X, KEY_DOWN}, false, true, 7, {7}},  // a dash flag in the air does nothing
        {{KEY_UP}, true, false, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ground " << c.on_ground << " dash " << c.dashing << " kind " << c.kind);
        // An attack left from the previous row would make AttackReadSpecial ignore the keys, and
        // its sound requests would spoil the comparison below.
        SetUp();
        player.on_ground = c.on_ground;
        player.dash_left = c.dashing;
        Keys(c.keys);
        AttackReadSpecial();
        EXPECT_EQ(attack_box.active, c.kind >= 0 ? 1 : 0);
        if (c.kind >= 0) {
            EXPECT_EQ(attack_box.kind, c.kind);
            EXPECT_EQ(player.combo_step, c.kind);
        }
        // All slots are compared, so a sound too many fails as well as a missing one.
        int expected[100] = {};
        for (int s : c.sounds) expected[s] = 1;
        for (int s = 0; s < 100; ++s) EXPECT_EQ(sound_requests[s], expected[s]) << "slot " << s;
    }
}

TEST_F(AttackTest, SpecialIsIgnoredWhileAnAttackRuns) {
    // On the ground X alone would start kind 9, so a kind that stays 0 shows that the running
    // strike blocked it.
    player.on_ground = 1;
    Keys({KEY_Z});
    AttackReadCombo();
    Keys({KEY_X});
    AttackReadSpecial();
    EXPECT_EQ(attack_box.kind, 0);
}

TEST_F(AttackTest, EveryKindSetsUpItsBoxDamageAndLength) {
    struct Case {
        int kind;
        int facing;
        double left, top, right, bottom;
        int damage, duration;
    };
    // Centre at (300, 300).
    const Case cases[] = {
        {0, 1, 300, 250, 364, 340, 10, 17}, {0, 0, 236, 250, 300, 340, 10, 17},
        {1, 1, 300, 250, 364, 340, 10, 17}, {1, 0, 236, 250, 300, 340, 10, 17},
        {2, 1, 300, 250, 364, 340, 10, 21}, {2, 0, 236, 260, 300, 340, 10, 21},
        {3, 0, 236, 250, 300, 340, 10, 21}, {4, 1, 300, 250, 364, 340, 10, 21},
        {6, 1, 280, 240, 364, 320, 20, 40}, {6, 0, 236, 240, 320, 320, 20, 40},
        {7, 1, 236, 280, 320, 380, 20, 20}, {7, 0, 280, 280, 364, 380, 20, 20},
        {8, 1, 300, 260, 380, 340, 30, 10}, {8, 0, 216, 260, 300, 340, 30, 10},
        {9, 1, 236, 280, 364, 320, 20, 36}, {9, 0, 236, 280, 364, 320, 20, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " facing " << c.facing);
        SetUp();
        // The facing must be set before StartAttack, which places the box from it. For kind 6 the
        // box runs from 20 behind her centre to 64 in front: 280 to 364 facing right, 236 to 320
        // facing left.
        player.facing = static_cast<unsigned char>(c.facing);
        StartAttack(c.kind);
        EXPECT_EQ(attack_box.active, 1);
        EXPECT_EQ(attack_box.frame, 0);
        EXPECT_EQ(attack_box.kind, c.kind);
        EXPECT_EQ(attack_box.box.left, c.left);
        EXPECT_EQ(attack_box.box.top, c.top);
        EXPECT_EQ(attack_box.box.right, c.right);
        EXPECT_EQ(attack_box.box.bottom, c.bottom);
        EXPECT_EQ(attack_box.damage, c.damage);
        EXPECT_EQ(attack_box.duration, c.duration);
    }
}

TEST_F(AttackTest, ChainFrameAndComboStepFollowTheKind) {
    // Each value is one less than the strike's duration (17 gives 16, 21 gives 20), so a waiting
    // request is taken up before the strike runs out.
    const int chain[5] = {16, 16, 20, 20, 20};
    for (int kind = 0; kind < 5; ++kind) {
        player.combo_step = 3;
        StartAttack(kind);
        EXPECT_EQ(attack_box.chain_frame, chain[kind]);
        EXPECT_EQ(player.combo_step, 3);  // strikes leave the counter alone
    }
    // This relies on kind 4 having been started last in the loop: the 20 checked next is its chain
    // frame.
    StartAttack(ATTACK_DASH_SLASH);
    EXPECT_EQ(attack_box.chain_frame, 20);  // specials keep the previous value
    EXPECT_EQ(player.combo_step, 8);
    // Without clearing the box, the dash slash would still be active and hide whether kind 5
    // started anything.
    attack_box = AttackBox{};
    StartAttack(5);  // never set up
    EXPECT_EQ(attack_box.active, 0);
}

TEST_F(AttackTest, TheBoxFollowsHerEvenWithoutAnAttack) {
    attack_box.box.left = 10;
    attack_box.box.right = 20;
    attack_box.box.top = 30;
    attack_box.box.bottom = 40;
    // The two speeds differ in size and sign, so mixed-up axes would show: 10 + 2 = 12 across, 30
    // - 3 = 27 down.
    player.vx = 2;
    player.vy = -3;
    AttackMoveBox();
    EXPECT_EQ(attack_box.box.left, 12);
    EXPECT_EQ(attack_box.box.right, 22);
    EXPECT_EQ(attack_box.box.top, 27);
    EXPECT_EQ(attack_box.box.bottom, 37);
}

TEST_F(AttackTest, NoAttackUpdateWhileHurtDeadOrFrozen) {
    for (int state : {PLAYER_HURT, PLAYER_DEAD, PLAYER_FROZEN}) {
        SetUp();
        StartAttack(ATTACK_STRIKE1);
        attack_box.frame = 5;
        player.state = state;
        // The speed and the pressed Z make every skipped stage visible: moving would put the left
        // edge at 304, ticking would make the frame 6, and reading the key would turn active into
        // 2.
        player.vx = 4;
        Keys({KEY_Z});
        AttackUpdate();
        EXPECT_EQ(attack_box.frame, 5) << state;
        EXPECT_EQ(attack_box.box.left, 300) << state;
        EXPECT_EQ(attack_box.active, 1) << state;
    }
}

TEST_F(AttackTest, ComboStrikesCreepAndSinkSlowly) {
    StartAttack(ATTACK_STRIKE1 + 1);
    player.vx = 3;
    player.gravity = 0.5;
    AttackMotion();
    EXPECT_EQ(player.vx, 1);
    EXPECT_EQ(player.gravity, 0.02);
    // Once no attack runs, the next call must bring gravity back from 0.02, or she would go on
    // sinking slowly.
    attack_box.active = 0;
    AttackMotion();
    EXPECT_EQ(player.gravity, 0.5);
}

TEST_F(AttackTest, SpecialsMoveHerAndKeepGravity) {
    // This differs from both the 0.02 of a strike and the 0.5 seen without an attack, so either
    // being written would show.
    player.gravity = 0.25;
    StartAttack(ATTACK_RISING_SLASH);
    for (int frame = 0; frame <= 31; ++frame) {
        attack_box.frame = frame;
        // Set afresh on each pass, so the -10 of an earlier frame cannot pass for lift on frame
        // 31.
        player.vy = 3;
        AttackMotion();
        EXPECT_EQ(player.vy, frame <= 30 ? -10 : 3) << frame;  // 31 frames of lift
    }
    EXPECT_EQ(player.gravity, 0.25);

    StartAttack(ATTACK_PLUNGING_SLASH);
    // Turned after the start, so the -20 below shows that the motion follows her current facing.
    player.facing = 0;
    attack_box.frame = 2;
    player.vx = 1;
    player.vy = 1;
    AttackMotion();
    EXPECT_EQ(player.vx, 1);
    attack_box.frame = 3;
    AttackMotion();
    EXPECT_EQ(player.vx, -20);
    EXPECT_EQ(player.vy, 20);

    StartAttack(ATTACK_DASH_SLASH);
    player.vx = 5;
    AttackMotion();
    EXPECT_EQ(player.vx, 5);  // no dash under way: unchanged
    player.dash_left = 1;
    AttackMotion();
    EXPECT_EQ(player.vx, -30);
    // The left flag is still set and she still faces left, so +30 shows that the right flag wins
    // over both.
    player.dash_right = 1;
    AttackMotion();
    EXPECT_EQ(player.vx, 30);
}

TEST_F(AttackTest, DashSlashEndsAfterTenFramesAndEndsTheDash) {
    player.dash_right = 1;
    StartAttack(ATTACK_DASH_SLASH);
    for (int f = 1; f <= 9; ++f) {
        AttackTick();
        EXPECT_EQ(attack_box.active, 1) << f;
    }
    AttackTick();
    EXPECT_EQ(attack_box.active, 0);
    // The frame count stays where the attack ended; only active tells that it is over.
    EXPECT_EQ(attack_box.frame, 10);
    EXPECT_EQ(player.dash_right, 0);
    EXPECT_EQ(player.combo_step, 0);
}

TEST_F(AttackTest, SectionResetClearsTheComboSoTheNextPressIsStrikeOne) {
    // Strike 2 begins on frame 16, so the reset comes in the middle of it. A counter left standing
    // could make the next press continue the combo.
    RunPresses(20, {0, 5});
    ASSERT_EQ(attack_box.kind, 1);
    PlayerSectionReset();
    EXPECT_EQ(attack_box.active, 0);
    EXPECT_EQ(player.combo_step, 0);
    Frame({KEY_Z});
    EXPECT_EQ(attack_box.kind, 0);
    EXPECT_EQ(attack_box.frame, 1);
}

}  // namespace
