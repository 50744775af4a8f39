// A whole section fought through the real game: every hit, hurt spell, death, removal, shot
// and item in the trace is checked frame for frame against the rules of the fight.
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"
#include "trace_support.h"

namespace {

struct TraceEnemy {
    int state, hp;
    double x, y;
};
struct TraceShot {
    double x, y, angle;
    int age;
};
struct TraceItem {
    double x, y;
    int timer, alpha;
};
struct TraceFrame {
    int scene = 0;
    int section_score = 0;
    int score_total = 0;
    double player_x = 0, player_y = 0;
    std::set<int> sounds;
    std::map<int, TraceEnemy> enemies;               // by slot
    std::map<std::pair<int, int>, TraceShot> shots;  // by (group, shot)
    std::map<int, TraceItem> items;                  // by slot
};

double Number(const std::string& object, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = object.find(key);
    EXPECT_NE(at, std::string::npos) << name << " in " << object;
    return at == std::string::npos ? 0 : std::strtod(object.c_str() + at + key.size(), nullptr);
}

// The flat objects of the list "name":[{...},{...}].
std::vector<std::string> ListObjects(const std::string& line, const std::string& name) {
    std::vector<std::string> objects;
    size_t at = line.find("\"" + name + "\":[");
    if (at == std::string::npos) return objects;
    at = line.find('[', at) + 1;
    while (line[at] == '{' || line[at] == ',') {
        if (line[at] == ',') ++at;
        const size_t close = line.find('}', at);
        objects.push_back(line.substr(at, close - at + 1));
        at = close + 1;
    }
    return objects;
}

TraceFrame Parse(const std::string& line) {
    TraceFrame f;
    f.scene = static_cast<int>(TraceInt(line, "scene"));
    f.score_total = static_cast<int>(TraceInt(line, "score_total"));
    f.section_score = static_cast<int>(TraceInt(line, "section_score", "player"));
    const size_t player = line.find("\"player\":");
    f.player_x = Number(line.substr(player), "x");
    f.player_y = Number(line.substr(player), "y");
    for (int slot : TraceSounds(line)) f.sounds.insert(slot);
    for (const std::string& o : ListObjects(line, "enemies")) {
        f.enemies[static_cast<int>(Number(o, "slot"))] = {static_cast<int>(Number(o, "state")),
                                                          static_cast<int>(Number(o, "hp")), Number(o, "x"),
                                                          Number(o, "y")};
    }
    for (const std::string& o : ListObjects(line, "shots")) {
        f.shots[{static_cast<int>(Number(o, "g")), static_cast<int>(Number(o, "i"))}] = {
            Number(o, "x"), Number(o, "y"), Number(o, "angle"), static_cast<int>(Number(o, "age"))};
    }
    for (const std::string& o : ListObjects(line, "items")) {
        f.items[static_cast<int>(Number(o, "slot"))] = {Number(o, "x"), Number(o, "y"),
                                                        static_cast<int>(Number(o, "timer")),
                                                        static_cast<int>(Number(o, "alpha"))};
    }
    return f;
}

// She stands her ground and swings: a press of Z every sixth frame, a spinning slash now and
// then, turning about every 240 frames with a one-frame step.
std::string FightScript(int frames) {
    std::string script = "0 -\n";
    for (int f = 10; f < frames; f += 6) {
        const char* turn = (f / 240) % 2 ? "left " : "right ";
        const char* press = f % 90 == 40 ? "x" : "z";
        script += std::to_string(f) + " " + (f % 240 < 6 ? turn : "") + press + "\n";
        script += std::to_string(f + 1) + " -\n";
    }
    return script;
}

class CombatScenarioTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        // Stage 3, section 2: fliers that fire fans early, walkers and divers.
        constexpr int kFrames = 6800;
        const GameRun run = RunGame({"--start", "3:2", "--frames", std::to_string(kFrames), "--no-draw"},
                                    FightScript(kFrames));
        exit_code_ = run.exit_code;
        stderr_ = run.stderr_text;
        frames_ = new std::vector<TraceFrame>;
        for (const std::string& line : run.trace) frames_->push_back(Parse(line));
        // The first frame after the section: the checks below look at this one section only.
        bool started = false;
        for (size_t f = 0; f < frames_->size() && end_ == 0; ++f) {
            if ((*frames_)[f].scene == 11) started = true;
            if (started && (*frames_)[f].scene != 11) end_ = f;
        }
    }
    static void TearDownTestSuite() {
        delete frames_;
        frames_ = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(exit_code_, 0) << stderr_;
        ASSERT_GE(frames_->size(), 6700u);
        ASSERT_GT(end_, 6000u);
        bool any = false;
        for (const TraceFrame& f : *frames_) any = any || !f.enemies.empty();
        ASSERT_TRUE(any) << "no enemy ever spawns in this section";
    }
    static const std::vector<TraceFrame>& T() { return *frames_; }
    static inline int exit_code_ = -1;
    static inline std::string stderr_;
    static inline std::vector<TraceFrame>* frames_ = nullptr;
    static inline size_t end_ = 0;
};

// A normal enemy that is hurt or dying in the next frame was hit then: slot 14 sounds and its
// hit points fall. Hurt with hit points left, it is hurt for 11 frames, recovers for one and is
// normal again.
TEST_F(CombatScenarioTest, HitsHurtAndRecoverFrameForFrame) {
    int hits = 0, spells = 0;
    for (size_t f = 1; f < end_; ++f) {
        for (const auto& [slot, e] : T()[f].enemies) {
            const auto before = T()[f - 1].enemies.find(slot);
            if (before == T()[f - 1].enemies.end() || before->second.state != 2) continue;
            if (e.state != 1 && e.state != 3) continue;
            ++hits;
            EXPECT_TRUE(T()[f].sounds.count(14)) << f;
            EXPECT_LT(e.hp, before->second.hp) << f;
            if (e.state != 3 || f + 12 >= end_) continue;
            ++spells;
            for (size_t k = f; k <= f + 12; ++k) {
                ASSERT_TRUE(T()[k].enemies.count(slot)) << k;
                EXPECT_EQ(T()[k].enemies.at(slot).state, k <= f + 10 ? 3 : k == f + 11 ? 4 : 2) << k;
            }
        }
    }
    EXPECT_GT(hits, 5);
    EXPECT_GT(spells, 2) << "hits that left an enemy hurt with hit points to spare";
}

// A slot marked dying in frame f tumbles through frame f + 29 and is gone in frame f + 30, with
// slot 16 sounding and one more in the section's score.
TEST_F(CombatScenarioTest, DeathsLastThirtyFramesAndCountInTheScore) {
    int removals = 0;
    for (size_t f = 1; f < end_; ++f) {
        int removed_now = 0;
        for (const auto& [slot, e] : T()[f].enemies) {
            const auto before = T()[f - 1].enemies.find(slot);
            if (e.state != 1 || (before != T()[f - 1].enemies.end() && before->second.state == 1)) continue;
            if (f + 30 >= end_) continue;
            for (size_t k = f; k < f + 30; ++k) {
                ASSERT_TRUE(T()[k].enemies.count(slot)) << k;
                EXPECT_EQ(T()[k].enemies.at(slot).state, 1) << k;
            }
            EXPECT_FALSE(T()[f + 30].enemies.count(slot)) << f + 30;
            EXPECT_TRUE(T()[f + 30].sounds.count(16)) << f + 30;
            ++removals;
        }
        // Removals in this frame: dying slots of the previous frame that are gone now.
        for (const auto& [slot, e] : T()[f - 1].enemies) {
            if (e.state == 1 && !T()[f].enemies.count(slot)) ++removed_now;
        }
        EXPECT_EQ(T()[f].section_score - T()[f - 1].section_score, removed_now) << f;
    }
    EXPECT_GT(removals, 3);
}

// At the end of the tally the section's count is added to the game's score.
TEST_F(CombatScenarioTest, SectionScoreReachesTheGameScore) {
    const int last_section_score = T()[end_].section_score;
    EXPECT_GT(last_section_score, 0);
    EXPECT_EQ(T().back().score_total, last_section_score);
}

// Every shot flies 5 pixels a frame along its fixed angle, ageing 2 a frame; a new one is fired
// from its enemy at the aim angle (a single shot) or at the fan's offsets, one every two frames.
TEST_F(CombatScenarioTest, ShotsFlyFromTheirEnemiesAndLeaveByTheRules) {
    int fired = 0, fan_shots = 0, left_area = 0;
    std::map<int, int> fired_in_group;
    for (size_t f = 1; f < end_; ++f) {
        const TraceFrame& now = T()[f];
        const TraceFrame& before = T()[f - 1];
        for (const auto& [key, s] : now.shots) {
            const auto old = before.shots.find(key);
            if (old != before.shots.end() && s.age == old->second.age + 2) {
                EXPECT_EQ(s.angle, old->second.angle);
                EXPECT_NEAR(s.x - old->second.x, std::cos(s.angle) * 5, 1e-9);
                EXPECT_NEAR(s.y - old->second.y, std::sin(s.angle) * 5, 1e-9);
                continue;
            }
            ++fired;
            EXPECT_EQ(s.age, 2) << f;
            const int c = fired_in_group[key.first]++;
            EXPECT_LT(c, 10);
            const auto owner = now.enemies.find(key.first);
            if (owner == now.enemies.end()) continue;
            const TraceEnemy& e = owner->second;
            const double aim = std::atan2(now.player_y - e.y, now.player_x - e.x);
            const double fan = aim - 0.7853981575 + c * 0.15707963149999998;
            EXPECT_TRUE(std::abs(s.angle - aim) < 1e-9 || std::abs(s.angle - fan) < 1e-9) << f;
            fan_shots += std::abs(s.angle - fan) < 1e-9;
            EXPECT_NEAR(s.x, e.x + std::cos(s.angle) * 5, 1e-9) << f;
            EXPECT_NEAR(s.y, e.y + std::sin(s.angle) * 5, 1e-9) << f;
        }
        for (const auto& [key, s] : before.shots) {
            if (now.shots.count(key) && now.shots.at(key).age == s.age + 2) continue;
            // Gone: it left the area or grew old.
            const double x = s.x + std::cos(s.angle) * 5, y = s.y + std::sin(s.angle) * 5;
            const bool out = x < -100 || x > 740 || y < -100 || y > 580;
            EXPECT_TRUE(out || s.age + 2 > 300) << f << " " << key.first << "/" << key.second;
            left_area += out;
        }
    }
    EXPECT_GT(fired, 0);
    EXPECT_GT(fan_shots, 0);
    EXPECT_GT(left_area, 0);
}

// Items appear where an enemy was removed, bob and fade by the rules, and are gone after
// timer 600 unless the heroine took them first.
TEST_F(CombatScenarioTest, ItemsAppearAtRemovalsFadeAndExpire) {
    int dropped = 0, expired = 0;
    for (size_t f = 1; f < end_; ++f) {
        const TraceFrame& now = T()[f];
        const TraceFrame& before = T()[f - 1];
        for (const auto& [slot, item] : now.items) {
            const auto old = before.items.find(slot);
            if (old == before.items.end()) {
                ++dropped;
                EXPECT_EQ(item.timer, 1) << f;
                // Dropped at a removed enemy's last centre, then drifted at most 5 and bobbed.
                bool at_removal = false;
                for (const auto& [eslot, e] : before.enemies) {
                    if (e.state != 1 || now.enemies.count(eslot)) continue;
                    at_removal =
                        at_removal || (std::abs(item.x - e.x) <= 5 &&
                                       std::abs(item.y - e.y - std::sin(0.20943950866666666)) < 1e-9);
                }
                EXPECT_TRUE(at_removal) << f;
            } else {
                EXPECT_EQ(item.timer, old->second.timer + 1) << f;
            }
            EXPECT_EQ(item.alpha, item.timer < 473 ? 255 : 255 - 2 * (item.timer - 472)) << f;
        }
        for (const auto& [slot, item] : before.items) {
            if (now.items.count(slot) && now.items.at(slot).timer == item.timer + 1) continue;
            if (item.timer == 600) {
                ++expired;
            } else {
                EXPECT_TRUE(now.sounds.count(37)) << "item " << slot << " vanished at " << f;
            }
        }
    }
    EXPECT_GT(dropped, 0);
    EXPECT_GT(expired, 0);
}

}  // namespace
