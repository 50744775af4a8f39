// The tables emptied at the turning points of a stage, each in its fixed order.
#include "main/table_resets.h"

#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "platform/kit.h"
#include "player/player.h"
#include "stage/stage.h"
#include "world/world.h"

namespace {

void FullBrightness() {
    fade_level = 255;
    GfxSetBright(255, 255, 255);
}

}  // namespace

void SectionStartReset() {
    FullBrightness();
    ClearSpawnTable();
    EnemiesClear();
    ShotGroupsClear();
    BossReset();
    PlayerSectionReset();  // also the attack box, the effects and their emitters
    scene_timer = 1;
    section_spawn_count = 0;
    ReadSpawnFile();
}

void BossStartReset() {
    FullBrightness();
    scene_timer = 1;
    ClearSpawnTable();
    EnemiesClear();
    ShotGroupsClear();
    PlayerSectionReset();
    BossReset();
    boss_setups[stage_no]();
    // No spawn file here, and section_spawn_count keeps the last section's count.
}

void SectionEndClear() {
    EnemiesClear();
    ShotGroupsClear();
    HazardsClear();
    ItemsClear();
    scene_timer = 0;
}
