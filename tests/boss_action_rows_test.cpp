// The bosses' action rows: every draw picks one action of its length, the dangers a row names lie
// within its action, the slash boxes a row names are the ones its action lays down, and the bot
// reads its tells and coming slashes from the same rows.
#include <algorithm>
#include <string>
#include <vector>

#include "boss_support.h"
#include "bosses/boss_action_table.h"
#include "bot/bot_internal.h"

namespace {

std::string RowName(int stage, const BossActionRow& row) {
    return "stage " + std::to_string(stage) + " draws " + std::to_string(row.first_draw) + "-" +
           std::to_string(row.last_draw);
}

// The frames on which a row's strikes make a boss object (the dash to the middle is the boss's
// own body, not an object), each with the strike that makes it, in the order they are made.
struct Made {
    int frame;
    const BossStrike* strike;
};
std::vector<Made> ObjectsMade(const BossActionRow& row) {
    std::vector<Made> made;
    for (const BossStrike& s : row.strikes) {
        if (s.place != STRIKE_ON_SCREEN && s.place != STRIKE_IN_FRONT) continue;
        for (int f = s.first; f <= s.last; f += s.every) made.push_back({f, &s});
    }
    std::stable_sort(made.begin(), made.end(),
                     [](const Made& a, const Made& b) { return a.frame < b.frame; });
    return made;
}

TEST(BossActionRows, EveryDrawOfEveryStagePicksOneActionOfItsLength) {
    // The length of the action each draw 0..9 picks, by stage.
    const int lengths[5][10] = {
        {320, 320, 320, 570, 570, 330, 330, 80, 80, 80},
        {600, 600, 300, 300, 120, 120, 120, 120, 120, 120},
        {500, 500, 150, 150, 150, 150, 150, 330, 330, 330},
        {250, 380, 380, 380, 650, 650, 140, 140, 140, 140},
        {130, 240, 420, 1150, 1150, 1150, 1150, 1150, 1150, 1150},
    };
    for (int stage = 0; stage < 5; ++stage) {
        EXPECT_EQ(BossActionRowFor(stage, -1), nullptr);
        EXPECT_EQ(BossActionRowFor(stage, 10), nullptr);
        for (int type = 0; type < 10; ++type) {
            const BossActionRow* row = BossActionRowFor(stage, type);
            ASSERT_NE(row, nullptr) << "stage " << stage << " draw " << type;
            EXPECT_EQ(row->length, lengths[stage][type]) << "stage " << stage << " draw " << type;
        }
    }
    EXPECT_EQ(BossActionRowFor(5, 0), nullptr);
}

TEST(BossActionRows, DangersLieWithinTheirAction) {
    for (int stage = 0; stage < 5; ++stage) {
        const BossActionTable& table = *boss_action_tables[stage];
        for (std::size_t i = 0; i < table.count; ++i) {
            const BossActionRow& row = table.rows[i];
            SCOPED_TRACE(RowName(stage, row));
            if (row.near.Any()) {
                // It begins within the action; what the action leaves behind may outlast it.
                EXPECT_GE(row.near.from, 0);
                EXPECT_LT(row.near.from, row.length);
                EXPECT_TRUE(row.near.keep_away > 0 || (row.near.safe_x > 0 && row.near.safe_x < 800));
            }
            for (const BossStrike& s : row.strikes) {
                if (s.place == STRIKE_NONE) continue;
                EXPECT_GE(s.first, 0);
                EXPECT_LE(s.first, s.last);
                EXPECT_LT(s.last, row.length);
                EXPECT_GE(s.every, 1);
                EXPECT_EQ((s.last - s.first) % s.every, 0);
                EXPECT_GT(s.lifetime, 0);
                EXPECT_LT(s.top, s.bottom);
            }
        }
    }
}

// Each action with strikes is played from its first frame, once with the heroine on each side of
// the boss; every boss object it makes must be the box its row names, on the frame it names.
TEST_F(BossTest, StrikesAreTheBoxesTheirActionsLayDown) {
    int rows_played = 0;
    for (int stage = 0; stage < 5; ++stage) {
        const BossActionTable& table = *boss_action_tables[stage];
        for (std::size_t i = 0; i < table.count; ++i) {
            const BossActionRow& row = table.rows[i];
            const std::vector<Made> expected = ObjectsMade(row);
            if (expected.empty()) continue;
            ++rows_played;
            for (double heroine_x : {100.0, 760.0}) {
                SCOPED_TRACE(RowName(stage, row) + " heroine at " + std::to_string(heroine_x));
                KitSeedRandom(1);
                BossReset();
                stage_no = stage;
                boss_setups[stage]();
                player.x = heroine_x;
                player.y = 404;
                Force(row.first_draw, row.length);
                std::size_t next = 0;
                for (int f = 0; f < row.length; ++f) {
                    ASSERT_EQ(action_frame, f);
                    Frame();
                    for (const BossObject& o : boss_objects) {
                        if (o.alive <= 0 || o.age != 0) continue;  // made before this frame
                        ASSERT_LT(next, expected.size()) << "an object no strike names, frame " << f;
                        const BossStrike& s = *expected[next].strike;
                        EXPECT_EQ(f, expected[next].frame);
                        EXPECT_EQ(o.lifetime, s.lifetime);
                        if (s.place == STRIKE_ON_SCREEN) {
                            EXPECT_DOUBLE_EQ(o.box.left, s.left);
                            EXPECT_DOUBLE_EQ(o.box.right, s.right);
                        } else {
                            EXPECT_DOUBLE_EQ(o.box.left, o.mirror ? o.x + s.left : o.x - s.right);
                            EXPECT_DOUBLE_EQ(o.box.right, o.mirror ? o.x + s.right : o.x - s.left);
                        }
                        EXPECT_DOUBLE_EQ(o.box.top, s.place == STRIKE_ON_SCREEN ? s.top : o.y + s.top);
                        EXPECT_DOUBLE_EQ(o.box.bottom,
                                         s.place == STRIKE_ON_SCREEN ? s.bottom : o.y + s.bottom);
                        ++next;
                    }
                }
                EXPECT_EQ(next, expected.size());
            }
        }
    }
    EXPECT_EQ(rows_played, 4);  // the shockwave, the dash slashes, the guard and the dash blade
}

// The dash to the middle is the boss's body: the heights its row names are those of the hurt box.
TEST_F(BossTest, TheDashToTheMiddleHasTheHeightsOfTheBody) {
    const BossActionRow& row = *BossActionRowFor(0, 0);
    const auto body = std::find_if(std::begin(row.strikes), std::end(row.strikes),
                                   [](const BossStrike& s) { return s.place == STRIKE_TO_MIDDLE; });
    ASSERT_NE(body, std::end(row.strikes));
    boss.y = 321;
    BossPlaceBoxes();
    EXPECT_DOUBLE_EQ(boss.y + body->top, boss.box.top);
    EXPECT_DOUBLE_EQ(boss.y + body->bottom, boss.box.bottom);
}

class BotReadsRowsTest : public WorldTest {
   protected:
    unsigned char down[256] = {};
    unsigned char prev[256] = {};

    // The boss facing left at (400, 460), running the row's action at `frame`.
    void BossRunning(int stage, const BossActionRow& row, int frame) {
        stage_no = stage;
        boss.state = BOSS_FIGHTING;
        boss.x = 400;
        boss.y = 460;
        boss.vx = 0;
        boss.facing = 0;
        boss.box_w = 50;
        action_active = 1;
        action_type = row.first_draw;
        action_frame = frame;
    }
    bool KeepsClear(double heroine_x) {
        player.x = heroine_x;
        player.y = 460;
        BotKeys keys{down, prev};
        return KeepClearOfBoss(keys);
    }
};

TEST_F(BotReadsRowsTest, TellsHoldOverTheRowsDangerFrames) {
    int tells = 0;
    for (int stage = 0; stage < 5; ++stage) {
        const BossActionTable& table = *boss_action_tables[stage];
        for (std::size_t i = 0; i < table.count; ++i) {
            const BossActionRow& row = table.rows[i];
            if (!row.near.Any()) continue;
            SCOPED_TRACE(RowName(stage, row));
            ++tells;
            // Within reach in front of the boss (it faces left), and the same distance behind it.
            const double reach = row.near.keep_away > 0 ? row.near.keep_away * 0.5 : 100;
            struct Case {
                int frame;
                double heroine_x;
                bool keeps_clear;
            } cases[] = {
                {row.near.from - 1, 400 - reach, false},
                {row.near.from, 400 - reach, true},
                {row.near.to, 400 - reach, true},
                {row.near.to + 1, 400 - reach, false},
                {row.near.from, 400 + reach, !row.near.front_only},
            };
            for (const Case& c : cases) {
                BossRunning(stage, row, c.frame);
                EXPECT_EQ(KeepsClear(c.heroine_x), c.keeps_clear)
                    << "frame " << c.frame << " x " << c.heroine_x;
            }
        }
    }
    EXPECT_EQ(tells, 6);
}

TEST_F(BotReadsRowsTest, ForeseenSlashesAreTheRowsStrikes) {
    constexpr int kHorizon = 40;
    for (int stage = 0; stage < 5; ++stage) {
        const BossActionTable& table = *boss_action_tables[stage];
        for (std::size_t i = 0; i < table.count; ++i) {
            const BossActionRow& row = table.rows[i];
            for (const BossStrike& first : row.strikes) {
                if (first.place == STRIKE_NONE) continue;
                const int now = std::max(first.first - 3, 0);
                SCOPED_TRACE(RowName(stage, row) + " at frame " + std::to_string(now));
                BossRunning(stage, row, now);
                ForeseenBox seen[8];
                const int n = ForeseeSlashes(kHorizon, seen, 8);
                int k = 0;
                for (const BossStrike& s : row.strikes) {
                    if (s.place == STRIKE_NONE) continue;
                    for (int f = s.first; f <= s.last; f += s.every) {
                        const int due = f - now;
                        if (due < 0 || due > kHorizon) continue;
                        ASSERT_LT(k, n);
                        const ForeseenBox& b = seen[k++];
                        EXPECT_EQ(b.from, std::max(due, 1));
                        EXPECT_EQ(b.until, due + s.lifetime);
                        EXPECT_EQ(b.soft, s.place == STRIKE_TO_MIDDLE);
                        if (s.place == STRIKE_ON_SCREEN) {
                            EXPECT_DOUBLE_EQ(b.box.left, s.left);
                            EXPECT_DOUBLE_EQ(b.box.right, s.right);
                            EXPECT_DOUBLE_EQ(b.box.top, s.top);
                            EXPECT_DOUBLE_EQ(b.box.bottom, s.bottom);
                        } else {
                            EXPECT_DOUBLE_EQ(b.box.top, boss.y + s.top);
                            EXPECT_DOUBLE_EQ(b.box.bottom, boss.y + s.bottom);
                        }
                        if (s.place == STRIKE_IN_FRONT) {  // the boss stands still facing left
                            EXPECT_DOUBLE_EQ(b.box.left, boss.x - s.right);
                            EXPECT_DOUBLE_EQ(b.box.right, boss.x - s.left);
                        }
                    }
                }
                EXPECT_EQ(n, k);
            }
        }
    }
}

TEST_F(BotReadsRowsTest, TheGuardHoldsUntilItsDangerHasPassed) {
    for (int stage = 0; stage < 5; ++stage) {
        const BossActionTable& table = *boss_action_tables[stage];
        for (std::size_t i = 0; i < table.count; ++i) {
            const BossActionRow& row = table.rows[i];
            SCOPED_TRACE(RowName(stage, row));
            BossRunning(stage, row, row.near.Any() ? row.near.to : 0);
            boss.state = BOSS_GUARD;
            EXPECT_EQ(BossGuardHolds(), row.guards);
            action_frame += 1;
            if (row.near.Any()) {
                EXPECT_FALSE(BossGuardHolds());
            }
            boss.state = BOSS_FIGHTING;
            action_frame -= 1;
            EXPECT_FALSE(BossGuardHolds());
        }
    }
}

}  // namespace
