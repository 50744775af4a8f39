// The bot's notes on its own game.
#include "bot/bot_log.h"

#include "player/player.h"
#include "world/world.h"

namespace {

// Each frame's scene and heroine state are compared with those of the frame before, and the
// changes are counted into one log. BotLogStart has to run first, as it empties the log and sets
// what the first frame is compared with. BotPlayLog returns a reference to that same log, so its
// reader sees later frames too.
BotGameLog game_log;
int previous_state;  // her state in the frame before
int previous_scene;

BotSectionLog* CurrentPart() {
    if (stage_no < 0 || stage_no >= kBotLogStages || section_no < 0 || section_no >= kBotLogParts) return nullptr;
    return &game_log.parts[stage_no][section_no];
}

}  // namespace

const BotGameLog& BotPlayLog() {
    return game_log;
}

void BotLogStart() {
    game_log = BotGameLog{};
    previous_state = player.state;
    previous_scene = scene;
}

void BotLogFrame() {
    const bool playing = scene == SCENE_SECTION || scene == SCENE_BOSS;
    BotSectionLog* part = CurrentPart();
    if (playing && part != nullptr) {
        part->played = true;
        // Counts only the frame she enters the state, so twenty frames spent hurt are one hit.
        if (player.state == PLAYER_HURT && previous_state != PLAYER_HURT) ++part->hits;
        if (player.state == PLAYER_DEAD && previous_state != PLAYER_DEAD) ++part->lives_lost;
        if (scene == SCENE_SECTION) {
            part->defeated = player.section_score;
            part->scheduled = section_spawn_count;
        }
    }
    if (part != nullptr && previous_scene == SCENE_SECTION && scene == SCENE_SECTION_CLEAR) part->finished = true;
    if (part != nullptr && previous_scene == SCENE_BOSS && scene == SCENE_STAGE_CLEAR) part->finished = true;
    // The game's reset after its end clears the total: keep the one it ended with.
    if (!game_log.ending_reached && !game_log.game_over) game_log.score_total = score_total;
    // Set after the score is taken, so the first frame of the ending still records its total.
    if (scene == SCENE_ENDING) game_log.ending_reached = true;
    if (scene == SCENE_GAME_OVER) game_log.game_over = true;
    previous_state = player.state;
    previous_scene = scene;
}
