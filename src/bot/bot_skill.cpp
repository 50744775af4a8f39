// The four levels of the bot's play.
#include "bot/bot_skill.h"

#include <algorithm>

namespace {

constexpr BotSkill kLevels[] = {
    // A beginner: answers late, looks away often and long (and then stands and watches), chains
    // two strikes at most, no special slashes, does not see shots coming, goes for whatever is
    // nearest and jumps only once, and only at what is nearly overhead.
    {4, 3, 240, 120, 2, false, false, false, 100, false, true, 60, false, false, 0},
    // An average player: sees threats six frames ahead, looks away for 90 frames in every 300,
    // chains whole combos and uses every slash, the rising one only at what is already in reach.
    {6, 0, 300, 90, 5, true, true, false, 140, true, false, 80, false, false, 0},
    // A good player: looks away half as long, and reads a flier's course a sixth of a second
    // ahead to rise into it.
    {6, 0, 300, 45, 5, true, true, false, 140, true, false, 80, false, false, 10},
    // An excellent player: never looks away, sees a frame further ahead and reckons with her own
    // fall, turns her guarding stroke on what comes at her, rises into the fliers' courses half a
    // second ahead, goes first for the enemies about to get away and takes a healing item sooner.
    {7, 0, 300, 0, 5, true, true, true, 140, true, false, 100, true, true, 30},
};

}  // namespace

const BotSkill& BotSkillOf(int level) {
    return kLevels[std::clamp(level, static_cast<int>(BOT_BEGINNER), static_cast<int>(BOT_EXCELLENT)) - 1];
}
