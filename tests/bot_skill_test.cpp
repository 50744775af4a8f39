// The bot's levels: the option that chooses one, what separates them in a section, the notes
// the bot keeps on its game, and that every level plays one game per seed and replays it.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bot/bot.h"
#include "bot/bot_log.h"
#include "enemies/enemies.h"
#include "harness/command_line.h"
#include "platform/kit.h"
#include "player/player.h"
#include "test_support.h"
#include "trace_support.h"

namespace {

TEST(BotSkillOptionTest, ChoosesALevelFromOneToFour) {
    const struct {
        std::vector<std::string> words;
        bool accepted;
        int level;
    } cases[] = {
        {{}, true, 2},
        {{"--bot-skill", "1"}, true, 1},
        {{"--bot-skill", "4"}, true, 4},
        {{"--bot-skill", "0"}, false, 0},
        {{"--bot-skill", "5"}, false, 0},
        {{"--bot-skill", "-1"}, false, 0},
        {{"--bot-skill", "2x"}, false, 0},
        {{"--bot-skill"}, false, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"game", "--bot"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        std::vector<const char*> argv;
        for (const std::string& w : words) argv.push_back(w.c_str());
        CommandLine out;
        std::string error;
        const bool ok = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, error);
        EXPECT_EQ(ok, c.accepted) << words.back();
        if (ok) {
            EXPECT_EQ(out.bot_skill, c.level) << words.back();
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// The heroine on the ground in the middle of a section, an enemy beside her.
class BotSectionTest : public WorldTest {
   protected:
    unsigned char keys[256] = {};

    void SetUp() override {
        WorldTest::SetUp();
        scene = SCENE_SECTION;
        scene_timer = 10;  // everyone is alert at the start of a section
        player.state = PLAYER_NORMAL;
        player.box_w = 40;
        player.box_h = 70;
        player.on_ground = 1;
        player.facing = 1;
        player.x = 400;
        player.y = 468;
        PlayerPlaceShapes();
    }
    void EnemyAt(int slot, double x, double vx) {
        Enemy& e = enemies[slot];
        e = Enemy{};
        e.state = ENEMY_NORMAL;
        e.hp = 10;
        e.x = x, e.y = 468, e.vx = vx;
        e.box_w = e.box_h = 64;
        e.box.left = x - 32, e.box.right = x + 32, e.box.top = 436, e.box.bottom = 500;
    }
    // A flier: its box centred on (x, y), moving (vx, vy) each frame.
    void FlierAt(int slot, double x, double y, double vx, double vy) {
        EnemyAt(slot, x, vx);
        Enemy& e = enemies[slot];
        e.y = y, e.vy = vy;
        e.box.top = y - 32, e.box.bottom = y + 32;
    }
    void Play(int level) {
        BotStart(level);
        BotFrame(keys);
    }
    bool RisingSlash() const { return keys[KEY_UP] && keys[KEY_X]; }
};

TEST_F(BotSectionTest, OnlyTheBeginnerLeavesTheSpinningSlashAlone) {
    EnemyAt(0, 440, 0);
    EnemyAt(1, 360, 0);  // one in reach on each side
    for (int level = BOT_BEGINNER; level <= BOT_EXCELLENT; ++level) {
        Play(level);
        EXPECT_EQ(keys[KEY_X], level == BOT_BEGINNER ? 0 : 1) << "level " << level;
        EXPECT_EQ(keys[KEY_Z], level == BOT_BEGINNER ? 1 : 0) << "level " << level;
    }
}

TEST_F(BotSectionTest, TheBeginnerLetsTheComboEndAfterTwoStrikes) {
    EnemyAt(0, 440, 0);
    attack_box.active = 1;
    attack_box.kind = ATTACK_STRIKE1 + 1;  // the second strike
    attack_box.frame = 15;
    attack_box.chain_frame = 16;
    for (const int step : {1, 2}) {
        player.combo_step = step;
        for (int level = BOT_BEGINNER; level <= BOT_AVERAGE; ++level) {
            Play(level);
            const bool chains = level == BOT_AVERAGE || step < 2;
            EXPECT_EQ(keys[KEY_Z], chains ? 1 : 0) << "level " << level << ", strike " << step;
        }
    }
}

// An enemy rushing at her from beyond her sword's reach touches her within four frames.
TEST_F(BotSectionTest, AStrikeMeetsARushOnlyWhenSheIsWatching) {
    const struct {
        int level;
        int scene_timer;
        bool strikes;
    } cases[] = {
        {BOT_AVERAGE, 10, true},    // alert
        {BOT_AVERAGE, 250, false},  // the last 90 frames of 300: her attention lapses
        {BOT_GOOD, 250, true},      // hers lapses only in the last 45
        {BOT_GOOD, 280, false},    {BOT_EXCELLENT, 299, true},  // never
    };
    for (const auto& c : cases) {
        EnemyAt(0, 500, -20);
        scene_timer = c.scene_timer;
        Play(c.level);
        EXPECT_EQ(keys[KEY_Z], c.strikes ? 1 : 0) << "level " << c.level << " at " << c.scene_timer;
    }
}

// Fliers above her, out of her sword's reach: whether she takes the rising slash into their
// course depends on how far ahead she reads it, and she rises only when the top of the rise will
// be clear of the others as the slash ends.
TEST_F(BotSectionTest, TheBetterPlayersRiseIntoAFliersCourse) {
    const struct {
        const char* what;
        double x, y, vx;       // the flier
        bool also_at_the_top;  // a second flier crossing where the rise ends, as it ends
        bool rises[5];         // by level 1..4
    } cases[] = {
        {"hanging low: met in the eighth frame", 430, 300, 0, false, {false, false, false, true, true}},
        {"hanging high: met in the eighteenth", 430, 200, 0, false, {false, false, false, false, true}},
        {"flying away faster than she rises", 430, 300, 20, false, {false, false, false, false, false}},
        {"low, with another arriving at the top", 430, 300, 0, true, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        for (int level = BOT_BEGINNER; level <= BOT_EXCELLENT; ++level) {
            SetUp();  // a fresh section each time
            FlierAt(0, c.x, c.y, c.vx, 0);
            if (c.also_at_the_top) FlierAt(1, 820, 168, -10, 0);
            Play(level);
            EXPECT_EQ(RisingSlash(), c.rises[level]) << c.what << ", level " << level;
        }
    }
}

// A walker rushing at her back, out of her sword's reach: every level that sees it strikes,
// and the excellent player turns to strike it.
TEST_F(BotSectionTest, TheExcellentPlayerTurnsHerGuardingStrokeOnARushFromBehind) {
    for (int level = BOT_AVERAGE; level <= BOT_EXCELLENT; ++level) {
        EnemyAt(0, 300, 20);  // she faces right; it touches her in the third frame
        Play(level);
        EXPECT_EQ(keys[KEY_Z], 1) << "level " << level;
        EXPECT_EQ(keys[KEY_LEFT], level == BOT_EXCELLENT ? 1 : 0) << "level " << level;
    }
}

// Falling onto an enemy that stands still below her: only a player who reckons with her own
// fall sees it coming and strikes before she lands on it.
TEST_F(BotSectionTest, OnlyTheExcellentPlayerSeesWhatSheFallsInto) {
    for (int level = BOT_AVERAGE; level <= BOT_EXCELLENT; ++level) {
        player.on_ground = 0;
        player.jump_count = 1;
        player.y = 300;
        player.vy = 8;
        PlayerPlaceShapes();
        FlierAt(0, 400, 400, 0, 0);  // her feet reach it in the fourth frame
        Play(level);
        EXPECT_EQ(keys[KEY_Z], level == BOT_EXCELLENT ? 1 : 0) << "level " << level;
    }
}

TEST_F(BotSectionTest, TheBeginnerAnswersARushOnlyAfterHerReactionTime) {
    BotStart(BOT_BEGINNER);
    int answered_at = 0;
    for (int frame = 1; frame <= 6 && answered_at == 0; ++frame) {
        EnemyAt(0, 520, -20);  // held in place: the same threat, seen frame after frame
        BotFrame(keys);
        if (keys[KEY_Z]) answered_at = frame;
    }
    EXPECT_EQ(answered_at, 4) << "three frames to react, the stroke in the fourth";
}

class BotLogTest : public WorldTest {
   protected:
    unsigned char keys[256] = {};

    void Frame(int in_scene, int state) {
        scene = in_scene;
        player.state = state;
        BotFrame(keys);
    }
};

TEST_F(BotLogTest, CountsHitsLivesAndTheDefeatedOfEachSection) {
    BotStart();
    stage_no = 2;
    section_no = 1;
    section_spawn_count = 150;
    Frame(SCENE_SECTION, PLAYER_NORMAL);
    Frame(SCENE_SECTION, PLAYER_HURT);
    Frame(SCENE_SECTION, PLAYER_HURT);  // one hit, however long she stays hurt
    Frame(SCENE_SECTION, PLAYER_RECOVERING);
    Frame(SCENE_SECTION, PLAYER_HURT);
    Frame(SCENE_SECTION, PLAYER_DEAD);
    player.section_score = 0;  // the retry starts from nothing
    Frame(SCENE_SECTION, PLAYER_NORMAL);
    player.section_score = 97;
    Frame(SCENE_SECTION, PLAYER_NORMAL);
    Frame(SCENE_SECTION_CLEAR, PLAYER_NORMAL);
    const BotSectionLog& part = BotPlayLog().parts[2][1];
    EXPECT_TRUE(part.played);
    EXPECT_TRUE(part.finished);
    EXPECT_EQ(part.hits, 2);
    EXPECT_EQ(part.lives_lost, 1);
    EXPECT_EQ(part.defeated, 97);
    EXPECT_EQ(part.scheduled, 150);
    EXPECT_FALSE(BotPlayLog().parts[2][0].played);
}

TEST_F(BotLogTest, KeepsTheTotalTheGameEndedWith) {
    BotStart();
    score_total = 2041;
    Frame(SCENE_ENDING, PLAYER_NORMAL);
    score_total = 0;  // the reset after the ending
    Frame(SCENE_RESET_GAME, PLAYER_NORMAL);
    Frame(SCENE_TITLE, PLAYER_NORMAL);
    EXPECT_EQ(BotPlayLog().score_total, 2041);
    EXPECT_TRUE(BotPlayLog().ending_reached);
    EXPECT_FALSE(BotPlayLog().game_over);
}

TEST(BotSkillGameTest, EveryLevelPlaysOneGamePerSeedAndItsRecordingReplaysIt) {
    const std::string record = "/tmp/bot_skill_record_" + std::to_string(::getpid()) + ".txt";
    std::string hashes[5];
    for (int level = BOT_BEGINNER; level <= BOT_EXCELLENT; ++level) {
        const std::vector<std::string> bot = {"--no-draw", "--bot", "--bot-skill", std::to_string(level),
                                              "--seed",    "4",     "--start",     "2:1",
                                              "--frames",  "2500",  "--hash"};
        std::vector<std::string> recording = bot;
        recording.insert(recording.end(), {"--record", record});
        const GameRun first = RunGame(recording);
        ASSERT_EQ(first.exit_code, 0) << first.stderr_text;
        hashes[level] = StateHash(first);
        ASSERT_FALSE(hashes[level].empty());
        EXPECT_EQ(RunParting(first, RunGame(bot)), "") << "level " << level << " played twice";
        const GameRun replay = RunGame(
            {"--no-draw", "--seed", "4", "--start", "2:1", "--frames", "2500", "--hash", "--input", record});
        EXPECT_EQ(RunParting(first, replay), "") << "level " << level << " replayed";
    }
    EXPECT_NE(hashes[BOT_BEGINNER], hashes[BOT_AVERAGE]);
    EXPECT_NE(hashes[BOT_AVERAGE], hashes[BOT_EXCELLENT]);
    std::remove(record.c_str());
}

}  // namespace
