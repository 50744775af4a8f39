// The bot's way through the screens around play, and the hand-over to its fight.
#include "bot/bot.h"

#include <cstring>

#include "bot/bot_internal.h"
#include "bot/bot_log.h"
#include "platform/kit.h"
#include "world/world.h"

namespace {

constexpr int kTitleStartItem = 0;
constexpr int kTitleEndItem = 5;

struct BotMemory {
    unsigned char held[256];  // the keys of the previous frame
    bool game_ended;          // an ending or the game-over picture has been reached
    const BotSkill* skill;    // set by BotStart
};

BotMemory memory;

// The title: start a game, or leave once a game has been played.
void Title(BotKeys& keys) {
    const int wanted = memory.game_ended ? kTitleEndItem : kTitleStartItem;
    const int cursor = world.screens.title_cursor;
    if (cursor < wanted) {
        keys.Press(KEY_DOWN);
    } else if (cursor > wanted) {
        keys.Press(KEY_UP);
    } else if (!memory.held[KEY_DOWN] && !memory.held[KEY_UP]) {
        keys.Press(KEY_Z);
    }
}

}  // namespace

void BotStart(int level) {
    memory = BotMemory{};
    memory.skill = &BotSkillOf(level);
    BotFightStart();
    BotLogStart();
}

const BotSkill& Skill() {
    return memory.skill != nullptr ? *memory.skill : BotSkillOf(BOT_AVERAGE);
}

void BotFrame(unsigned char keys[256]) {
    BotLogFrame();
    std::memset(keys, 0, 256);
    BotKeys bot_keys{keys, memory.held};
    switch (scene) {
        case SCENE_LOGO:
            bot_keys.Press(KEY_Z);
            break;
        case SCENE_TITLE:
            Title(bot_keys);
            break;
        case SCENE_GAME_OVER:
            memory.game_ended = true;
            bot_keys.Press(KEY_Z);
            break;
        case SCENE_ENDING:
            memory.game_ended = true;
            break;
        case SCENE_SECTION:
        case SCENE_BOSS:
            BotFight(bot_keys);
            break;
        default:
            break;  // tallies, loads and fades run by themselves
    }
    std::memcpy(memory.held, keys, 256);
}
