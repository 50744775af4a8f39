/*
 * Runs the game without drawing, the bot playing, once for each stage asked for, and keeps the
 * result in a map so that later calls return the same record. Each run's trace is scanned for the
 * first frames of the boss scene, of the dying boss and of the stage clear; an event that never
 * came leaves its field at -1. Won reads the exit code first and those fields after it, so a
 * failed run is reported before a lost fight.
 */
#include "boss_fights.h"

#include <map>
#include <string>

#include "world/world.h"

namespace {

// Stages 1 to 4 are won by frame 6300 for seed 1; the rest shows the next stage begin. The fifth
// run ends by itself once the bot leaves from the title after the ending.
int FramesFor(int stage) {
    return stage == 5 ? 40000 : 10000;
}

}  // namespace

const BossFight& BotBossFight(int stage) {
    static std::map<int, BossFight> fights;
    const auto known = fights.find(stage);
    if (known != fights.end()) return known->second;
    // A std::map does not move its elements on insertion, so a reference returned earlier stays
    // valid when another stage is added.
    BossFight& fight = fights[stage];
    fight.stage = stage;
    fight.run = RunGame({"--no-draw", "--bot", "--seed", "1", "--start", std::to_string(stage) + ":4",
                         "--frames", std::to_string(FramesFor(stage))});
    const std::vector<std::string>& trace = fight.run.trace;
    for (size_t f = 0; f < trace.size() && fight.clear_frame < 0; ++f) {
        const long long scene = TraceInt(trace[f], "scene");
        if (scene == SCENE_BOSS && fight.first_frame < 0) fight.first_frame = static_cast<int>(f);
        if (scene == SCENE_BOSS && fight.defeat_frame < 0 &&
            TraceInt(trace[f], "state", "boss") == BOSS_DYING)
            fight.defeat_frame = static_cast<int>(f);
        if (scene == SCENE_STAGE_CLEAR) fight.clear_frame = static_cast<int>(f);
    }
    return fight;
}

::testing::AssertionResult BotBossFightTest::Won(const BossFight& fight) {
    if (fight.run.exit_code != 0) {
        return ::testing::AssertionFailure()
               << "the game ended with " << fight.run.exit_code << ": " << fight.run.stderr_text;
    }
    if (fight.first_frame < 0) return ::testing::AssertionFailure() << "the boss scene never came";
    if (fight.defeat_frame < 0 || fight.clear_frame < 0) {
        return ::testing::AssertionFailure()
               << "the bot did not beat boss " << fight.stage << " in " << fight.run.trace.size()
               << " frames: a matter of the bot, and nothing to check here";
    }
    return ::testing::AssertionSuccess();
}
